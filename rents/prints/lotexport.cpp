/*
 * Writes a tab-separated text file of all lots with an owner account, each with its latest lease.
 * ExportLotsXls runs the whole export: it asks for confirmation, opens the file, has
 * LotExportLines build the rows in memory, writes them and commits. LotExportLines first has
 * lotexportLeases index the leases by lot in a hash, so the pass over the lots needs no query per
 * lot. LotExportFile must be opened before writing and committed at the end; until then the data
 * sits in a QSaveFile and the previous export stays in place.
 */
#include "rents/prints/lotexport.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/os/paths/paths.h"
#include "platform/os/encodings/windows1252.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "rents/prints/namewithouttitle.h"
#include "rents/prints/rentprintrows.h"
#include "rents/records/buildings.h"

#include <QHash>
#include <QSaveFile>

namespace kvb {

namespace {

using platform::db::Recordset;

const QString lotexportCaption = QStringLiteral("Export Excel des Lots");

// The lease a lot exports: its latest entry after 01/01/1900, the first of equal dates.
struct LotExportLease {
    // Valid in every stored lease, because lotexportLeases skips rows without a usable entry date.
    QDate entry;
    QString noBail, loyer, tenant;
    int periodicite = 0;
    // Invalid when the lease has no end date, which LotExportLines takes as still running.
    QDate end;
};

// An account as the export names it: NCPT, "-" and the name without title, or LIB when no name.
QString lotexportParty(const QString& ncpt, const QString& jfcNom, const QString& lib)
{
    // A name made up of nothing but a title, such as "CONSORTS ", comes back empty too, and the
    // label then stands in for it.
    const QString name = GetNomSansTitre(jfcNom);
    return ncpt + u'-' + (name.isEmpty() ? lib.trimmed() : name);
}

QString lotexportAmount(const platform::Variant& value)
{
    // The amount is formatted for display first, then reduced to bare digits with a decimal point:
    // "1 234,50" becomes "1234.50". The thousands separator may be a plain, a non-breaking or a
    // narrow non-breaking space, hence the three removals.
    QString text = FormatNum(value, AmountFormat());
    text.replace(u',', u'.');
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    text.remove(QChar(0x202F));
    return text;
}

QString lotexportPeriod(int periodicite)
{
    // The codes do not follow the length of the period: 3 is half-yearly but 2 yearly. Zero and
    // unknown codes count as monthly.
    switch (periodicite) {
    case 3:
        return QStringLiteral("Semestrielle");
    case 1:
        return QStringLiteral("Trimestrielle");
    case 2:
        return QStringLiteral("Annuelle");
    default:
        return QStringLiteral("Mensuelle");
    }
}

QString lotexportDate(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Every lot's lease in one pass over the leases in entry order; columns read by position.
QHash<qint32, LotExportLease> lotexportLeases(platform::db::Database db)
{
    // The order must match the SELECT list below, because the values are fetched by these
    // positions. A column added to one has to be added to the other at the same place.
    enum { Lot, NoBail, Loyer, Periodicite, Entry, End, TenantNcpt, TenantName, TenantLib, Tenant };
    QHash<qint32, LotExportLease> leases;
    const QDate floor(1900, 1, 1);
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT BAIL_LOT.NUMLOT, BAIL.NOBAIL, BAIL.LOYER, BAIL.PERIODICITE, BAIL.DTENTREE, BAIL.DTFIN, L.NCPT, "
                       "L.JFC_NOM, L.LIB, L.NUM FROM (BAIL_LOT INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL) "
                       "LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC ORDER BY BAIL.DTENTREE, BAIL_LOT.NUMBAIL"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate entry = ValueDate(rs.Value(Entry));
        // The comparison is strict, so 01/01/1900 itself counts as no date, like an invalid one.
        if (!entry.isValid() || entry <= floor)
            continue;
        const qint32 lot = qint32(ValueNumber(rs.Value(Lot)));
        const auto found = leases.constFind(lot);
        // Rows arrive by entry date, then lease number, so a later date replaces the stored lease
        // while an equal one does not. With entries in 2015 (lease 3) and on the same day of 2020
        // (leases 7 and 9), 3 gives way to 7 and 9 is skipped.
        if (found != leases.cend() && found->entry >= entry)
            continue;
        LotExportLease lease;
        lease.entry = entry;
        lease.noBail = ValueText(rs.Value(NoBail));
        lease.loyer = lotexportAmount(rs.Value(Loyer));
        lease.periodicite = int(ValueNumber(rs.Value(Periodicite)));
        lease.end = ValueDate(rs.Value(End));
        // The outer join keeps leases whose tenant account is not found. The account's own number,
        // not the lease's reference to it, tells whether there is a name to show.
        lease.tenant = ValueNumber(rs.Value(Tenant)) != 0
                           ? lotexportParty(ValueText(rs.Value(TenantNcpt)), ValueText(rs.Value(TenantName)), ValueText(rs.Value(TenantLib)))
                           : QStringLiteral("-");
        leases.insert(lot, lease);
    }
    rs.Close();
    return leases;
}

} // namespace

QStringList LotExportHeadings()
{
    // The order must match the values appended in LotExportLines, as nothing else ties a heading
    // to its column.
    return {QStringLiteral("Réf Lot"),      QStringLiteral("Propriétaire"),  QStringLiteral("Nature du bien"),
            QStringLiteral("Type"),         QStringLiteral("Cdi"),           QStringLiteral("N° INVAR"),
            QStringLiteral("Rue"),          QStringLiteral("Ville"),         QStringLiteral("Dernier Loyer"),
            QStringLiteral("Périodicité"),  QStringLiteral("Réf Bail"),      QStringLiteral("Locataire"),
            QStringLiteral("Début de bail"), QStringLiteral("Date de sortie"), QStringLiteral("Vacant"),
            QStringLiteral("Date DPE"),     QStringLiteral("Reloué par tiers")};
}

QList<QStringList> LotExportLines(platform::db::Database db, const QDate& workDate)
{
    // These positions follow the SELECT list below and have to change together with it.
    enum { LotNum, NoLot, Entree, Batiment, Niveau, Porte, Ninvar, Loyer, Dpe, Reloue, OwnerNcpt, OwnerName, OwnerLib, TypeLib,
           Building, No, Adr, Cp, Loc, TaxOffice };
    const QHash<qint32, LotExportLease> leases = lotexportLeases(db);
    QList<QStringList> lines;
    // The lots whose owner account exists, as the lot list names them; columns read by position.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT LOT.NUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, LOT.NINVAR, LOT.LOYER, LOT.DTDPE, "
                       "LOT.RELOUE, P.NCPT, P.JFC_NOM, P.LIB, T.LIB, I.NUM, I.NO, I.ADR, I.CP, I.LOC, X.ADR1 "
                       "FROM (((LOT INNER JOIN CPT AS P ON P.NUM=LOT.NUMPROP) LEFT JOIN CB_TYPEIMMEUBLE AS T ON T.NUM=LOT.TYPE) "
                       "LEFT JOIN IMMEUBLE AS I ON I.NUM=LOT.NUMIMM) LEFT JOIN TIERS AS X ON X.NUM=I.IMPOT2NUM "
                       "ORDER BY LOT.NOLOT, LOT.NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const auto text = [&rs](int column) { return ValueText(rs.Value(column)); };
        // Taken from the joined building record, so a lot pointing to a building that does not
        // exist is treated as having none: its place, street and town are left empty.
        const bool building = ValueNumber(rs.Value(Building)) != 0;
        QString place = LotPosition(text(Entree), text(Batiment), text(Niveau), text(Porte));
        // A place "A 2" becomes " - A 2 -"; an empty one stays empty instead of leaving stray
        // dashes.
        if (!place.isEmpty())
            place = QStringLiteral(" - ") + place + QStringLiteral(" -");
        const auto lease = leases.constFind(qint32(ValueNumber(rs.Value(LotNum))));
        const bool let = lease != leases.cend();
        // The end day itself still counts as let: a lease ending on 30/06 is running at work date
        // 30/06 and vacant at 01/07. A vacant lot that had a lease keeps that lease's rent, tenant
        // and dates in its line; one that never had any shows its own rent and "Annuelle".
        const bool vacant = !let || (lease->end.isValid() && lease->end < workDate);
        lines.append({text(NoLot),
                      lotexportParty(text(OwnerNcpt), text(OwnerName), text(OwnerLib)),
                      text(TypeLib).trimmed(),
                      building ? place : QString(),
                      text(TaxOffice).trimmed(),
                      text(Ninvar).trimmed(),
                      building ? text(No).trimmed() + u' ' + text(Adr).trimmed() : QString(),
                      building ? text(Cp) + u' ' + text(Loc) : QString(),
                      let ? lease->loyer : lotexportAmount(rs.Value(Loyer)),
                      let ? lotexportPeriod(lease->periodicite) : QStringLiteral("Annuelle"),
                      let ? lease->noBail : QString(),
                      let ? lease->tenant : QString(),
                      let ? lotexportDate(lease->entry) : QString(),
                      let ? lotexportDate(lease->end) : QString(),
                      vacant ? QStringLiteral("VACANT") : QString(),
                      text(Dpe).trimmed(),
                      text(Reloue).trimmed()});
    }
    rs.Close();
    return lines;
}

// Keeps QSaveFile out of the header. It writes to a temporary file and renames it over the target
// on commit.
struct LotExportFile::Data {
    QSaveFile file;
};

LotExportFile::LotExportFile(const QString& path) : d_(new Data)
{
    d_->file.setFileName(platform::MapPath(path));
}

LotExportFile::~LotExportFile()
{
    // Without a successful commit, destroying the QSaveFile discards what was written and leaves
    // the existing file alone.
    delete d_;
}

bool LotExportFile::open(QString& error)
{
    if (d_->file.open(QIODevice::WriteOnly))
        return true;
    error = d_->file.errorString();
    return false;
}

// Write errors are not reported here: QSaveFile remembers them and makes commit fail, so the
// result of commit has to be checked.
void LotExportFile::writeLine(const QStringList& fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += u'\t';
        QString value = fields[i];
        // A separator inside a value would shift the fields of the line.
        for (QChar& c : value)
            if (c == u'\t' || c == u'\r' || c == u'\n')
                c = u' ';
        line += value;
    }
    line += QStringLiteral("\r\n");
    d_->file.write(platform::EncodeWindows1252(line));
}

bool LotExportFile::commit(QString& error)
{
    if (d_->file.commit())
        return true;
    error = d_->file.errorString();
    return false;
}

void ExportLotsXls()
{
    using namespace platform::ui;
    // The second button, "Non", is the default, so pressing Enter does not start the export.
    if (MsgBox(QStringLiteral("Voulez-vous vraiment générer un fichier Excel sur le bureau ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, lotexportCaption)
        != vbYes)
        return;
    // The name is appended directly, which relies on the desktop path ending in a separator.
    LotExportFile file(GetDesktopPath() + QStringLiteral("EXPORT-LOT.XLS"));
    QString error;
    // Captures error by reference, so it shows the text that open or commit has put there by the
    // time it is called.
    const auto refused = [&error] {
        MsgBox(QStringLiteral("Impossible de créer le fichier d'export !\r(") + error + u')', vbCritical, lotexportCaption);
    };
    // Opening comes before the queries, so a file that cannot be created is reported without
    // waiting for the data.
    if (!file.open(error)) {
        refused();
        return;
    }
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(lotexportCaption);
        progress->SetText(QStringLiteral("Préparation des données..."));
        // Lets the window paint before the queries, during which no events are handled here.
        DoEventsGuarded();
    }
    const QList<QStringList> lines = LotExportLines(MainDb(), ValueDate(GetWorkDate()));
    file.writeLine(LotExportHeadings());
    // Limits the updates to roughly one per cent steps: 2,500 lots give a step of 25. Below 100
    // lots the division gives 0, and the minimum of 1 avoids a modulo by zero.
    const int step = std::max<int>(1, int(lines.size() / 100));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (progress && i % step == 0) {
            progress->SetText(RentPrintProgressText(int(i), int(lines.size())));
            DoEventsGuarded();
        }
        file.writeLine(lines[i]);
    }
    // The result is kept so that the progress window is closed before either message box appears.
    const bool written = file.commit(error);
    if (progress)
        progress->Unload();
    if (!written) {
        refused();
        return;
    }
    MsgBox(QStringLiteral("Le fichier EXPORT-LOT.XLS a été placé sur le bureau."), vbInformation, QStringLiteral("Export XLS"));
}

} // namespace kvb
