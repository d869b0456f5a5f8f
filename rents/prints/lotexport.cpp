#include "rents/prints/lotexport.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/files/progresswindow.h"
#include "core/records/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "core/workstation/doeventsguarded.h"
#include "platform/os/paths.h"
#include "platform/os/windows1252.h"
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

const QString lotexportCaption = QStringLiteral("Export tableur des Lots");

// The lease a lot exports: its latest entry after 01/01/1900, the first of equal dates.
struct LotExportLease {
    QDate entry;
    QString noBail, loyer, tenant;
    int periodicite = 0;
    QDate end;
};

// An account as the export names it: NCPT, "-" and the name without title, or LIB when no name.
QString lotexportParty(const QString& ncpt, const QString& jfcNom, const QString& lib)
{
    const QString name = GetNomSansTitre(jfcNom);
    return ncpt + u'-' + (name.isEmpty() ? lib.trimmed() : name);
}

QString lotexportAmount(const platform::Variant& value)
{
    QString text = FormatNum(value, AmountFormat());
    text.replace(u',', u'.');
    text.remove(u' ');
    text.remove(QChar(0x00A0));
    text.remove(QChar(0x202F));
    return text;
}

QString lotexportPeriod(int periodicite)
{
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

// Every lot's lease in one pass over the leases in entry order.
QHash<qint32, LotExportLease> lotexportLeases(platform::db::Database db)
{
    QHash<qint32, LotExportLease> leases;
    const QDate floor(1900, 1, 1);
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT BAIL_LOT.NUMLOT AS LOTNUM, BAIL.NOBAIL AS NOBAIL, BAIL.LOYER AS LOYER, BAIL.PERIODICITE AS PERIODICITE, "
                       "BAIL.DTENTREE AS DTENTREE, BAIL.DTFIN AS DTFIN, L.NCPT AS LNCPT, L.JFC_NOM AS LNOM, L.LIB AS LLIB, "
                       "L.NUM AS LNUM FROM (BAIL_LOT INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL) "
                       "LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC ORDER BY BAIL.DTENTREE, BAIL_LOT.NUMBAIL"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QDate entry = RowDate(rs, "DTENTREE");
        if (!entry.isValid() || entry <= floor)
            continue;
        const qint32 lot = qint32(RowNumber(rs, "LOTNUM"));
        const auto found = leases.constFind(lot);
        if (found != leases.cend() && found->entry >= entry)
            continue;
        LotExportLease lease;
        lease.entry = entry;
        lease.noBail = RowText(rs, "NOBAIL");
        lease.loyer = lotexportAmount(rs.Value(u"LOYER"));
        lease.periodicite = int(RowNumber(rs, "PERIODICITE"));
        lease.end = RowDate(rs, "DTFIN");
        lease.tenant = RowNumber(rs, "LNUM") != 0 ? lotexportParty(RowText(rs, "LNCPT"), RowText(rs, "LNOM"), RowText(rs, "LLIB"))
                                                  : QStringLiteral("-");
        leases.insert(lot, lease);
    }
    rs.Close();
    return leases;
}

} // namespace

QStringList LotExportHeadings()
{
    return {QStringLiteral("Réf Lot"),      QStringLiteral("Propriétaire"),  QStringLiteral("Nature du bien"),
            QStringLiteral("Type"),         QStringLiteral("Cdi"),           QStringLiteral("N° INVAR"),
            QStringLiteral("Rue"),          QStringLiteral("Ville"),         QStringLiteral("Dernier Loyer"),
            QStringLiteral("Périodicité"),  QStringLiteral("Réf Bail"),      QStringLiteral("Locataire"),
            QStringLiteral("Début de bail"), QStringLiteral("Date de sortie"), QStringLiteral("Vacant"),
            QStringLiteral("Date DPE"),     QStringLiteral("Reloué par tiers")};
}

QList<QStringList> LotExportLines(platform::db::Database db, const QDate& workDate)
{
    const QHash<qint32, LotExportLease> leases = lotexportLeases(db);
    QList<QStringList> lines;
    // The lots whose owner account exists, as the lot list names them.
    Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, LOT.NOLOT AS NOLOT, LOT.ENTREE AS ENTREE, LOT.BATIMENT AS BATIMENT, "
                       "LOT.NIVEAU AS NIVEAU, LOT.PORTE AS PORTE, LOT.NINVAR AS NINVAR, LOT.LOYER AS LOYER, LOT.DTDPE AS DTDPE, "
                       "LOT.RELOUE AS RELOUE, P.NCPT AS PNCPT, P.JFC_NOM AS PNOM, P.LIB AS PLIB, T.LIB AS TLIB, "
                       "I.NUM AS INUM, I.NO AS INO, I.ADR AS IADR, I.CP AS ICP, I.LOC AS ILOC, X.ADR1 AS XADR1 "
                       "FROM (((LOT INNER JOIN CPT AS P ON P.NUM=LOT.NUMPROP) LEFT JOIN CB_TYPEIMMEUBLE AS T ON T.NUM=LOT.TYPE) "
                       "LEFT JOIN IMMEUBLE AS I ON I.NUM=LOT.NUMIMM) LEFT JOIN TIERS AS X ON X.NUM=I.IMPOT2NUM "
                       "ORDER BY LOT.NOLOT, LOT.NUM"),
        platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const bool building = RowNumber(rs, "INUM") != 0;
        QString place = LotPosition(RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"), RowText(rs, "PORTE"));
        if (!place.isEmpty())
            place = QStringLiteral(" - ") + place + QStringLiteral(" -");
        const auto lease = leases.constFind(qint32(RowNumber(rs, "LOTNUM")));
        const bool let = lease != leases.cend();
        const bool vacant = !let || (lease->end.isValid() && lease->end < workDate);
        lines.append({RowText(rs, "NOLOT"),
                      lotexportParty(RowText(rs, "PNCPT"), RowText(rs, "PNOM"), RowText(rs, "PLIB")),
                      RowText(rs, "TLIB").trimmed(),
                      building ? place : QString(),
                      RowText(rs, "XADR1").trimmed(),
                      RowText(rs, "NINVAR").trimmed(),
                      building ? RowText(rs, "INO").trimmed() + u' ' + RowText(rs, "IADR").trimmed() : QString(),
                      building ? RowText(rs, "ICP") + u' ' + RowText(rs, "ILOC") : QString(),
                      let ? lease->loyer : lotexportAmount(rs.Value(u"LOYER")),
                      let ? lotexportPeriod(lease->periodicite) : QStringLiteral("Annuelle"),
                      let ? lease->noBail : QString(),
                      let ? lease->tenant : QString(),
                      let ? lotexportDate(lease->entry) : QString(),
                      let ? lotexportDate(lease->end) : QString(),
                      vacant ? QStringLiteral("VACANT") : QString(),
                      RowText(rs, "DTDPE").trimmed(),
                      RowText(rs, "RELOUE").trimmed()});
    }
    rs.Close();
    return lines;
}

struct LotExportFile::Data {
    QSaveFile file;
};

LotExportFile::LotExportFile(const QString& path) : d_(new Data)
{
    d_->file.setFileName(platform::MapPath(path));
}

LotExportFile::~LotExportFile()
{
    delete d_;
}

bool LotExportFile::open(QString& error)
{
    if (d_->file.open(QIODevice::WriteOnly))
        return true;
    error = d_->file.errorString();
    return false;
}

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
    if (MsgBox(QStringLiteral("Voulez-vous vraiment générer un fichier tableur sur le bureau ?"),
               vbYesNo + vbQuestion + vbDefaultButton2, lotexportCaption)
        != vbYes)
        return;
    LotExportFile file(GetDesktopPath() + QStringLiteral("EXPORT-LOT.XLS"));
    QString error;
    const auto refused = [&error] {
        MsgBox(QStringLiteral("Impossible de créer le fichier d'export !\r(") + error + u')', vbCritical, lotexportCaption);
    };
    if (!file.open(error)) {
        refused();
        return;
    }
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->Show(lotexportCaption);
        progress->SetText(QStringLiteral("Préparation des données..."));
        DoEventsGuarded();
    }
    const QList<QStringList> lines = LotExportLines(MainDb(), ValueDate(GetWorkDate()));
    file.writeLine(LotExportHeadings());
    const int step = std::max<int>(1, int(lines.size() / 100));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (progress && i % step == 0) {
            progress->SetText(RentPrintProgressText(int(i), int(lines.size())));
            DoEventsGuarded();
        }
        file.writeLine(lines[i]);
    }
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
