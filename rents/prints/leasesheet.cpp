#include "rents/prints/leasesheet.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/amounts/workdate.h"
#include "core/files/progresswindow.h"
#include "core/records/maindb.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/textclean.h"
#include "core/workstation/doeventsguarded.h"
#include "platform/vb/conversions.h"
#include "print/job/printjob.h"
#include "print/job/printjobwrap.h"
#include "print/job/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/collection/tenantitems.h"
#include "rents/data/lotutilities.h"
#include "rents/engine/callamounts.h"
#include "rents/engine/calldates.h"
#include "rents/prints/rentprintrows.h"
#include "rents/settings/rentsettings.h"

#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::Recordset;

constexpr qint32 leasesheetLeft = 10;
constexpr qint32 leasesheetRight = 725;

// A label in bold then its value in regular, on one row.
void leasesheetPair(int row, qint32 labelLeft, qint32 labelRight, const QString& label, qint32 valueRight,
                    const QString& value, qint32 align = PrintJobAlign::Left)
{
    RentPrintFont(true);
    RentPrintText(labelLeft, labelRight, row, label, PrintJobAlign::Left);
    RentPrintFont(false);
    RentPrintText(labelRight, valueRight, row, value, align);
}

void leasesheetRule(int row)
{
    PrintJobLine(leasesheetLeft, RentPrintRowTop(row), leasesheetRight, RentPrintRowTop(row));
}

Recordset leasesheetRow(const QString& sql, qint32 num)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, {num});
}

QString leasesheetAmount(const platform::Variant& value)
{
    return FormatNum(value, AmountFormat());
}

// One party's column: its account, address block and telephones; an account not found leaves the
// column empty.
void leasesheetParty(qint32 x0, const QString& label, qint32 account)
{
    Recordset rs = leasesheetRow(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), account);
    const bool found = !rs.Eof();
    const auto text = [&](const char* field) { return found ? RowText(rs, field) : QString(); };
    leasesheetPair(0, x0, x0 + 80, label, x0 + 330,
                   found ? rents::TenantAccountLabel(text("CLASSE"), text("NCPT"), text("LIB")) : QString());
    RentPrintFont(true);
    RentPrintText(x0, x0 + 80, 1, QStringLiteral("Adresse : "), PrintJobAlign::Left);
    RentPrintFont(false);
    PrintJobText({x0 + 80, RentPrintRowTop(1), x0 + 330, RentPrintRowTop(3)}, text("JFC_NOM") + u'\r', PrintJobAlign::Left);
    RentPrintText(x0 + 80, x0 + 330, 3, text("JFC_ADRESSE"), PrintJobAlign::Left);
    // Optional lines keep their place when blank.
    const auto optional = [&](int row, const QString& caption, const char* field) {
        const QString value = text(field);
        if (!caption.isEmpty()) {
            RentPrintFont(true);
            RentPrintText(x0, x0 + 80, row, caption, PrintJobAlign::Left);
            RentPrintFont(false);
        }
        if (!value.trimmed().isEmpty())
            RentPrintText(x0 + 80, x0 + 330, row, value, PrintJobAlign::Left);
    };
    optional(4, QString(), "JFC_COMPADR1");
    optional(5, QString(), "JFC_COMPADR2");
    RentPrintText(x0 + 80, x0 + 330, 6, text("JFC_CODPOST") + u' ' + text("JFC_VILLE"), PrintJobAlign::Left);
    optional(7, QString(), "JFC_PAYS");
    optional(8, QStringLiteral("Téléphone1 : "), "JFC_TELEPH1");
    optional(9, QStringLiteral("Téléphone2 : "), "JFC_TELEPH2");
    optional(10, QStringLiteral("T.Portable : "), "JFC_TELEPHPORTABLE");
    optional(11, QStringLiteral("Télécopie : "), "JFC_FAX1");
    optional(12, QStringLiteral("Courriel : "), "JFC_EMAIL");
    rs.Close();
}

QString leasesheetCode(int value, std::initializer_list<const char*> texts, const char* other)
{
    if (value >= 0 && value < int(texts.size()))
        return QString::fromUtf8(texts.begin()[value]);
    return QString::fromUtf8(other);
}

// A certificate: "NON" when not asked (2), its date, or "?".
QString leasesheetProof(const Recordset& lease, const char* kind, const char* date)
{
    if (RowNumber(lease, kind) == 2)
        return QStringLiteral("NON");
    const QDate day = RowDate(lease, date);
    return day.isValid() ? RentPrintDate(day) : QStringLiteral("?");
}

// The tax rate of the lease: a VAT lease without its own rate takes the rate of its current call.
QString leasesheetTaxRate(const Recordset& lease, qint32 num)
{
    const int typeDb = int(RowNumber(lease, "TYPEDB"));
    const QString db = leasesheetAmount(lease.Value(u"DB"));
    if (typeDb == 1) {
        if (ParseMt(db) != 0)
            return db + QStringLiteral(" %");
        const QDate work = ValueDate(GetWorkDate());
        return FormatNum(GetTauxTVADate(GetDateAppelPeriode(num, work)), QStringLiteral("##0.00")) + QStringLiteral(" %");
    }
    if (typeDb == 0)
        return leasesheetAmount(RentParams().dutyRate) + QStringLiteral(" %");
    return db + QStringLiteral(" %");
}

void leasesheetLotAndTerms(const Recordset& lease, const Recordset& lot, qint32 num)
{
    leasesheetPair(15, 10, 90, QStringLiteral("No LOT : "), 170, RowText(lot, "NOLOT"));
    leasesheetPair(16, 10, 90, QStringLiteral("Type : "), 170, GetLibTypeImm(qint32(RowNumber(lot, "TYPE"))));
    leasesheetPair(17, 10, 90, QStringLiteral("Entrée : "), 170, RowText(lot, "ENTREE"));
    leasesheetPair(18, 10, 90, QStringLiteral("Batiment : "), 170, RowText(lot, "BATIMENT"));
    leasesheetPair(19, 10, 90, QStringLiteral("Niveau : "), 170, RowText(lot, "NIVEAU"));
    leasesheetPair(20, 10, 90, QStringLiteral("Porte : "), 170, RowText(lot, "PORTE"));

    leasesheetPair(15, 310, 390, QStringLiteral("Date du bail : "), 445, RentPrintDate(RowDate(lease, "DTBAIL")), PrintJobAlign::Right);
    leasesheetPair(16, 310, 390, QStringLiteral("Date entrée : "), 445, RentPrintDate(RowDate(lease, "DTENTREE")), PrintJobAlign::Right);
    RentPrintText(310, 470, 17,
                  leasesheetCode(int(RowNumber(lease, "AVISDECALE")), {"Première échéance proratisée", "Périodicité décalée"},
                                 "Deuxième échéance proratisée"),
                  PrintJobAlign::Left);
    leasesheetPair(18, 310, 390, QStringLiteral("Date sortie : "), 445, RentPrintDate(RowDate(lease, "DTFIN")), PrintJobAlign::Right);
    leasesheetPair(19, 310, 410, QStringLiteral("Dépot de garantie : "), 465,
                   leasesheetAmount(GetCautionBail(RowText(lease, "CAUTION"))), PrintJobAlign::Right);

    leasesheetPair(15, 510, 590, QStringLiteral("Périodicité : "), 650,
                   leasesheetCode(int(RowNumber(lease, "PERIODICITE")), {"Mensuelle", "Trimestrielle", "Annuelle", "Semestrielle"}, ""));
    leasesheetPair(16, 510, 610, QStringLiteral("Exigible le : "), 665, RowText(lease, "EXIGIBLE"));
    leasesheetPair(17, 510, 590, QStringLiteral("Terme : "), 650, leasesheetCode(int(RowNumber(lease, "TERME")), {"Echu", "Avance"}, ""));
    leasesheetPair(18, 510, 620, QStringLiteral("Justif. Assu. :"), 690, leasesheetProof(lease, "JUSTIFASSU", "DJUST1"));
    leasesheetPair(19, 510, 620, QStringLiteral("Justif. Entretien :"), 690, leasesheetProof(lease, "JUSTIFENTRETIEN", "DJUST2"));
    (void)num;
}

void leasesheetBuildingAndRent(const Recordset& lease, const Recordset& building, qint32 num)
{
    leasesheetPair(23, 10, 90, QStringLiteral("No IMM. : "), 170, RowText(building, "NOIMM"));
    leasesheetPair(24, 10, 90, QStringLiteral("Adresse : "), 340, (RowText(building, "NO") + u' ' + RowText(building, "ADR")).trimmed());
    RentPrintText(90, 340, 25, RowText(building, "NOM"), PrintJobAlign::Left);
    RentPrintText(90, 340, 26, (RowText(building, "CP") + u' ' + RowText(building, "LOC")).trimmed(), PrintJobAlign::Left);

    const int typeDb = int(RowNumber(lease, "TYPEDB"));
    leasesheetPair(23, 310, 390, QStringLiteral("Loyer : "), 470, leasesheetAmount(lease.Value(u"LOYER")), PrintJobAlign::Right);
    leasesheetPair(24, 310, 390, leasesheetCode(typeDb, {"Droit de bail:", "TVA:", "Sans taxe:"}, "Sans taxe:"), 470,
                   leasesheetTaxRate(lease, num), PrintJobAlign::Right);
    leasesheetPair(25, 310, 390, QStringLiteral("Prov. charges :"), 470, leasesheetAmount(lease.Value(u"CH")), PrintJobAlign::Right);
    leasesheetPair(26, 310, 390, QStringLiteral("Part loc. CRL :"), 470, leasesheetAmount(lease.Value(u"TALOC")) + QStringLiteral(" %"),
                   PrintJobAlign::Right);

    leasesheetPair(23, 510, 610, QStringLiteral("Dern. revision :"), 690, RentPrintDate(RowDate(lease, "DTINDEX")), PrintJobAlign::Right);
    leasesheetPair(24, 510, 610,
                   QStringLiteral("Indice ") + leasesheetCode(int(RowNumber(lease, "TYPEINDICE")), {"normal", "moyen"}, "") + QStringLiteral(" :"),
                   690, RowText(lease, "INDICE"), PrintJobAlign::Right);
    leasesheetPair(25, 510, 610, QStringLiteral("Ancien loyer :"), 690, leasesheetAmount(lease.Value(u"LOYERANT")), PrintJobAlign::Right);
    leasesheetPair(26, 510, 610, QStringLiteral("Loyer indexable :"), 690,
                   RowNumber(lease, "NONINDEXABLE") == 0 ? QStringLiteral("Oui") : QStringLiteral("Non"), PrintJobAlign::Right);
    leasesheetPair(27, 510, 630, QStringLiteral("Augment. de reval. :"), 690, leasesheetAmount(lease.Value(u"AUGMENTATION")),
                   PrintJobAlign::Right);
    leasesheetPair(28, 510, 630, QStringLiteral("Fin revalorisation :"), 690, RentPrintDate(RowDate(lease, "DTFINAUGMENTATION")),
                   PrintJobAlign::Right);
    const double index = RowNumber(lease, "PRCINDEX");
    leasesheetPair(29, 510, 660, QStringLiteral("Pourcentage d'indexation :"), 690,
                   index != 0 ? leasesheetAmount(index) : QString(), PrintJobAlign::Right);
}

// The other charges, one a line, their total and the notes below.
void leasesheetChargesAndNotes(const Recordset& lease)
{
    const QString moneyFormat = QStringLiteral("## ### ### ##0.00");
    RentPrintFont(true);
    RentPrintText(10, 725, 32, QStringLiteral("DETAIL AUTRES CHARGES :"), PrintJobAlign::Left);
    RentPrintText(381, 725, 32, QStringLiteral("DEBUT "), PrintJobAlign::Left);
    RentPrintText(442, 725, 32, QStringLiteral("FIN"), PrintJobAlign::Left);
    RentPrintFont(false);
    int row = 32;
    double total = 0;
    const QStringList lines = RowText(lease, "CHAUTREDET").split(u'\r');
    for (QString line : lines) {
        line.remove(u'\n');
        if (line.isEmpty() || line.count(u'\t') < 2)
            continue;
        const QStringList fields = line.split(u'\t');
        const auto field = [&](int i) { return i < fields.size() ? fields[i] : QString(); };
        const double amount = ParseMt(field(2));
        QString amountText = FormatNum(amount, moneyFormat) + u' ' + Settings().BookCurrency;
        total += std::round(amount * 100.0) / 100.0;
        ++row;
        RentPrintText(10, 40, row, field(0), PrintJobAlign::Left);
        RentPrintText(50, 280, row, field(1), PrintJobAlign::Left);
        RentPrintText(281, 371, row, SpacesToNbsp(amountText), PrintJobAlign::Right);
        RentPrintText(381, 441, row, field(3).left(10), PrintJobAlign::Left);
        RentPrintText(442, 692, row, field(4).left(10), PrintJobAlign::Left);
    }
    row = std::max(row + 2, 34);
    PrintJobLine(292, RentPrintRowTop(row), 392, RentPrintRowTop(row));
    RentPrintFont(true);
    RentPrintText(10, 310, row, QStringLiteral("TOTAL"), PrintJobAlign::Left);
    RentPrintFont(false);
    // The book currency's code, whatever currency the books are kept in.
    RentPrintText(260, 371, row, FormatNum(total, moneyFormat) + u' ' + Settings().BookCurrency, PrintJobAlign::Right);
    row += 2;
    leasesheetRule(row);
    ++row;
    RentPrintFont(true);
    RentPrintText(10, 110, row, QStringLiteral("Notes :"), PrintJobAlign::Left);
    RentPrintFont(false);
    QString wrapped;
    const qint16 count =
        WrapPrintText(RowText(lease, "MEMO1") + QStringLiteral("          \r\n") + RowText(lease, "MEMO2"), wrapped, 705, true);
    if (count > 0)
        PrintJobText({10, RentPrintRowTop(row + 1), 725, RentPrintRowTop(row + 1) + 14 * count}, wrapped, PrintJobAlign::Left);
}

void leasesheetBody(const Recordset& lease, const Recordset& lot, const Recordset& building, qint32 num)
{
    leasesheetParty(10, QStringLiteral("Locataire : "), qint32(RowNumber(lease, "NUMLOC")));
    leasesheetParty(390, QStringLiteral("Propriétaire : "), qint32(RowNumber(lease, "NUMPROP")));
    PrintJobLine(368, RentPrintRowTop(0), 368, RentPrintRowTop(13));
    leasesheetRule(14);
    leasesheetLotAndTerms(lease, lot, num);
    leasesheetRule(22);
    leasesheetBuildingAndRent(lease, building, num);
    leasesheetRule(31);
    leasesheetChargesAndNotes(lease);
}

} // namespace

void PrintFicheBail(qint32 num, qint16& page)
{
    Recordset lease = leasesheetRow(QStringLiteral("SELECT * FROM BAIL WHERE NUM=?"), num);
    Recordset link = leasesheetRow(QStringLiteral("SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=?"), num);
    Recordset lot = leasesheetRow(QStringLiteral("SELECT * FROM LOT WHERE NUM=?"), link.Eof() ? 0 : qint32(RowNumber(link, "NUMLOT")));
    Recordset building =
        leasesheetRow(QStringLiteral("SELECT * FROM IMMEUBLE WHERE NUM=?"), lot.Eof() ? 0 : qint32(RowNumber(lot, "NUMIMM")));
    NewPrintPage();
    if (!lease.Eof() && !link.Eof() && !lot.Eof() && !building.Eof()) {
        ++page;
        PrintReportHeader(QStringLiteral("Fiche de bail"), QStringLiteral("N°") + RowText(lease, "NOBAIL"), page, true, -1);
        RentPrintFont(false);
        leasesheetBody(lease, lot, building, num);
    }
    EndPrintPage();
    for (Recordset* rs : {&lease, &link, &lot, &building})
        rs->Close();
}

LeaseSheetSource RentLeaseSheets()
{
    return {QStringLiteral("BAIL"), QStringLiteral("TYPEDB=1"), &PrintFicheBail};
}

void PrintFichesBail(qint32 num, bool taxedOnly, const LeaseSheetSource& source)
{
    const QString title = num > 0 ? QStringLiteral("Fiche de bail") : QStringLiteral("Liste des fiches de bail");
    std::vector<qint32> leases;
    {
        const QString sql = num > 0 ? QStringLiteral("SELECT NUM FROM %1 WHERE NUM=?").arg(source.table)
                                    : QStringLiteral("SELECT NUM FROM %1 %2 ORDER BY NOBAIL")
                                          .arg(source.table, taxedOnly ? QStringLiteral("WHERE ") + source.taxFilter : QString());
        Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot,
                                              num > 0 ? QList<platform::Variant>{num} : QList<platform::Variant>{});
        for (; !rs.Eof(); rs.MoveNext())
            leases.push_back(qint32(RowNumber(rs, "NUM")));
        rs.Close();
    }
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress) {
        progress->ShowCancellable(title);
        progress->SetText(QStringLiteral("Préparation des données..."));
    }
    OpenPrintJob(title);
    qint16 page = 0;
    bool stopped = false;
    for (std::size_t i = 0; i < leases.size(); ++i) {
        if (progress) {
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
            progress->SetText(RentPrintProgressText(int(i), int(leases.size())));
            DoEventsGuarded();
        }
        source.sheet(leases[i], page);
    }
    ClosePrintJob();
    if (progress)
        progress->Unload();
    if (!stopped)
        DispatchPrintJob(answer);
}

} // namespace kvb
