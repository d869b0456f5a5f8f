/*
 * Turns the invoice lines of a farm lease for one period into the calls for payment the tenant
 * owes, one per kind of charge. GenAppelsFerm runs it all in one transaction: it reads the lease,
 * has farmcallsDropUnpaid clear the unpaid calls, then totals the FACTFERM lines by code and
 * writes each total through farmcallsWrite. The clearing has to come first, because farmcallsWrite
 * reuses any call still there, which keeps the number that payments refer to.
 */
#include "farm/invoices/farmcalls.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "farm/invoices/farminvoicerecords.h"
#include "platform/db/values/daoconstants.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/variant.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <vector>

namespace kvb::farm {

namespace {

using platform::Variant;
using platform::db::dbFailOnError;

// Longest label a call stores; a lookup on an exact label must cut it to the same length first.
constexpr int farmcallsLibSize = 40;

struct InvoiceLine {
    QString lib;
    double mt = 0;
};

// The filter is pasted into the SQL as text, so callers pass only conditions built from constants
// of this file; the lease and period key are bound.
std::vector<InvoiceLine> farmcallsLines(qint32 lease, const QString& key, const QString& filter)
{
    std::vector<InvoiceLine> lines;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LIB, MT FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=? AND ") + filter + QStringLiteral(" ORDER BY NUM"),
        platform::db::dbOpenSnapshot, {lease, key});
    for (; !rs.Eof(); rs.MoveNext())
        lines.push_back({RowText(rs, "LIB"), RowNumber(rs, "MT")});
    rs.Close();
    return lines;
}

double farmcallsRound(double amount) { return RoundMtFormat(amount, 0); }

// Tests the absolute value, so negative totals such as credits are called too, while rounding dust
// is not.
bool farmcallsCalled(double amount) { return std::fabs(amount) >= 0.01; }

// Writes one call: the first call found by the kind's selection takes the new amount, else one is
// added.
void farmcallsWrite(qint32 lease, const QString& period, const QString& code, int ordre, const QString& lib, double mt,
                    const QString& selection, const QList<Variant>& parameters)
{
    // The parameters of the selection follow these two because the placeholders are bound in
    // order. The code carries the period, as in F03/2024, so a lookup never reaches another
    // month's call.
    QList<Variant> bound{code + period, lease};
    bound += parameters;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM APPELSFERM WHERE CODE=? AND NUMBAIL=?") + selection + QStringLiteral(" ORDER BY NUM"),
        platform::db::dbOpenDynaset, bound);
    // Editing in place keeps the call's NUM, which the payments in ECR hold as NUMLF; a fresh
    // record would cut them off from it.
    if (rs.Eof())
        AddNewRec(rs);
    else
        EditRec(rs);
    SetField(rs, QStringLiteral("NUMBAIL"), Variant::Long(lease));
    SetField(rs, QStringLiteral("PERIODE"), FarmPeriodKey(period));
    SetField(rs, QStringLiteral("CODE"), code + period);
    SetField(rs, QStringLiteral("LIB"), lib.left(farmcallsLibSize));
    SetField(rs, QStringLiteral("MT"), mt);
    SetField(rs, QStringLiteral("ORDRE"), Variant::Long(ordre));
    // Overwrites the 2 set by farmcallsDropUnpaid, so after a run that mark remains only on kept
    // calls that no new total replaced.
    SetField(rs, QStringLiteral("ORI"), Variant::Long(1));
    UpdateRec(rs, false);
    rs.Close();
}

QString farmcallsRentWord(int typeBail)
{
    if (typeBail == 1)
        return QStringLiteral("CHASSE");
    if (typeBail == 2)
        return QStringLiteral("RENTE VIAGERE");
    return QStringLiteral("FERMAGE");
}

// The feminine forms agree with CHASSE and RENTE VIAGERE, the masculine ones with FERMAGE and
// LOYER. An unlisted value gives no word.
QString farmcallsPeriodicity(int perFact, bool feminine)
{
    switch (perFact) {
    case 0:
        return feminine ? QStringLiteral("ANNUELLE") : QStringLiteral("ANNUEL");
    case 1:
        return feminine ? QStringLiteral("SEMESTRIELLE") : QStringLiteral("SEMESTRIEL");
    case 2:
        return QStringLiteral("(4 MOIS)");
    case 3:
        return feminine ? QStringLiteral("TRIMESTRIELLE") : QStringLiteral("TRIMESTRIEL");
    }
    return QString();
}

// The calls of the period that no payment points at are deleted, hand-entered ones included; the
// ones left are marked as kept from an earlier invoicing.
void farmcallsDropUnpaid(qint32 lease, qint32 tenant, const QString& key)
{
    // Numbers are gathered first and deleted once the recordset is closed, so the table does not
    // change under the loop.
    std::vector<qint32> unpaid;
    platform::db::Recordset calls = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM FROM APPELSFERM WHERE NUMBAIL=? AND PERIODE=?"), platform::db::dbOpenSnapshot, {lease, key});
    for (; !calls.Eof(); calls.MoveNext()) {
        const qint32 num = qint32(RowNumber(calls, "NUM"));
        platform::db::Recordset paid = MainDb().OpenRecordset(
            QStringLiteral("SELECT SUM(MT) AS [TOT] FROM ECR WHERE NUMCPT=? AND NUMLF=?"), platform::db::dbOpenSnapshot, {tenant, num});
        // The sum decides, not the presence of entries: payments that cancel each other out leave
        // the call counted as unpaid.
        if (!farmcallsCalled(RowNumber(paid, "TOT")))
            unpaid.push_back(num);
        paid.Close();
    }
    calls.Close();
    for (qint32 num : unpaid)
        MainDb().Execute(QStringLiteral("DELETE * FROM APPELSFERM WHERE NUM=?"), {num}, dbFailOnError);
    // Runs after the deletions, so it marks just the calls that have payments.
    MainDb().Execute(QStringLiteral("UPDATE APPELSFERM SET ORI=2 WHERE PERIODE=? AND NUMBAIL=?"), {key, lease}, dbFailOnError);
}

double farmcallsSum(const std::vector<InvoiceLine>& lines)
{
    // Lines are added unrounded and the total rounded once, which avoids piling up a rounding
    // difference per line.
    double sum = 0;
    for (const InvoiceLine& line : lines)
        sum += line.mt;
    return farmcallsRound(sum);
}

} // namespace

QString FarmCallMonthText(const QString& period)
{
    // Expects MM/YYYY: the month is the first two characters and the year starts after the slash.
    // The French locale is forced so that labels do not vary with the machine's language.
    const QDate first(period.mid(3, 4).toInt(), period.left(2).toInt(), 1);
    return QLocale(QLocale::French, QLocale::France).toString(first, QStringLiteral("MMMM yyyy")).toUpper();
}

void GenAppelsFerm(qint32 lease, const QString& period)
{
    platform::db::RunInTransaction([&] {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUMLOC, TYPEBAIL, PERFACT, LIBAJUSTF, LIBAJUSTT, LIBAJUSTHD FROM BAILFERM WHERE NUM=?"),
            platform::db::dbOpenSnapshot, {lease});
        // An unknown lease ends the work before any call is touched.
        if (rs.Eof()) {
            rs.Close();
            return;
        }
        const qint32 tenant = qint32(RowNumber(rs, "NUMLOC"));
        const int typeBail = int(RowNumber(rs, "TYPEBAIL"));
        const int perFact = int(RowNumber(rs, "PERFACT"));
        // The adjustment lines are stored with their label cut to the invoice line's size.
        const QString libAjustF = RowText(rs, "LIBAJUSTF").left(50);
        const QString libAjustT = RowText(rs, "LIBAJUSTT").left(50);
        const QString libAjustHD = RowText(rs, "LIBAJUSTHD");
        rs.Close();

        const QString key = FarmPeriodKey(period);
        const QString month = FarmCallMonthText(period);
        const QString dashMonth = QStringLiteral(" - ") + month;
        farmcallsDropUnpaid(lease, tenant, key);

        // Rent, its adjustment and the housing rent.
        const QString rentWord = farmcallsRentWord(typeBail);
        const QString periodicity = farmcallsPeriodicity(perFact, typeBail == 1 || typeBail == 2);
        const std::vector<InvoiceLine> rent = farmcallsLines(lease, key, QStringLiteral("(CODE='F' OR CODE='L')"));
        double housing = 0;
        double others = 0;
        double adjustment = 0;
        // A housing line is counted in housing and also in others, and is taken out again below.
        // Lines of 1000 for the rent and 300 for LOYER HABITATION give others 1300, housing 300
        // and a rent of 1000.
        for (const InvoiceLine& line : rent) {
            if (line.lib.contains(QStringLiteral("LOYER HABITATION"), Qt::CaseInsensitive))
                housing += line.mt;
            // Without the test for an empty label, lines with no label would be taken for the
            // adjustment.
            if (!libAjustF.isEmpty() && line.lib == libAjustF)
                adjustment += line.mt;
            else
                others += line.mt;
        }
        housing = farmcallsRound(housing);
        // Others is rounded before the rounded housing rent is taken off, so the rent and housing
        // calls together match the rounded total.
        const double rentAmount = farmcallsRound(farmcallsRound(others) - housing);
        adjustment = farmcallsRound(adjustment);
        if (farmcallsCalled(rentAmount)) {
            const QString lib = rentWord + (periodicity.isEmpty() ? QString() : u' ' + periodicity) + dashMonth;
            // Rent, adjustment and housing share the code F, so the label tells them apart. The
            // search uses only the leading word because a long label is cut: RENTE VIAGERE
            // SEMESTRIELLE - SEPTEMBRE 2024 has 43 characters and loses its last three.
            farmcallsWrite(lease, period, QStringLiteral("F"), 1, lib, rentAmount, QStringLiteral(" AND LIB LIKE ?"),
                           {rentWord + QStringLiteral(" *")});
        }
        if (farmcallsCalled(adjustment)) {
            // Looked up as the call stores it, cut to its size, or a paid call would be missed.
            const QString lib = libAjustF.left(farmcallsLibSize);
            farmcallsWrite(lease, period, QStringLiteral("F"), 1, lib, adjustment, QStringLiteral(" AND LIB=?"), {lib});
        }
        if (farmcallsCalled(housing)) {
            const QString lib = QStringLiteral("LOYER HAB. ") + farmcallsPeriodicity(perFact, false) + dashMonth;
            farmcallsWrite(lease, period, QStringLiteral("F"), 1, lib, housing, QStringLiteral(" AND LIB LIKE ?"),
                           {QStringLiteral("LOYER HAB.*")});
        }

        // For codes that give a single call per period: no label condition is needed, and the
        // first call with that code is reused.
        const auto simple = [&](const QString& code, int ordre, const QString& lib) {
            const double sum = farmcallsSum(farmcallsLines(lease, key, QStringLiteral("CODE='") + code + u'\''));
            if (farmcallsCalled(sum))
                farmcallsWrite(lease, period, code, ordre, lib, sum, QString(), {});
        };
        simple(QStringLiteral("DB"), 2, QStringLiteral("CRDB") + dashMonth);
        simple(QStringLiteral("TVA"), 3, QStringLiteral("TVA") + dashMonth);

        // Taxes and their adjustment.
        double taxes = 0;
        double taxAdjustment = 0;
        for (const InvoiceLine& line : farmcallsLines(lease, key, QStringLiteral("CODE='T'")))
            (!libAjustT.isEmpty() && line.lib == libAjustT ? taxAdjustment : taxes) += line.mt;
        taxes = farmcallsRound(taxes);
        taxAdjustment = farmcallsRound(taxAdjustment);
        if (farmcallsCalled(taxes)) {
            const QString lib = QStringLiteral("TAXES") + dashMonth;
            farmcallsWrite(lease, period, QStringLiteral("T"), 4, lib, taxes, QStringLiteral(" AND LIB=?"), {lib});
        }
        if (farmcallsCalled(taxAdjustment)) {
            // Cut twice in all, to 50 to match the invoice lines and here to 40 to match the
            // stored call.
            const QString lib = libAjustT.left(farmcallsLibSize);
            farmcallsWrite(lease, period, QStringLiteral("T"), 4, lib, taxAdjustment, QStringLiteral(" AND LIB=?"), {lib});
        }

        simple(QStringLiteral("H"), 5, QStringLiteral("PART LOC. HON.") + dashMonth);
        simple(QStringLiteral("A"), 6, QStringLiteral("ACOMPTE RECU") + dashMonth);
        // The lease's own adjustment label replaces the default word; the month is added after it,
        // so a long one can lose the month when cut.
        simple(QStringLiteral("HD"), 7, (libAjustHD.isEmpty() ? QStringLiteral("AJUSTEMENT") : libAjustHD) + dashMonth);
    });
}

} // namespace kvb::farm
