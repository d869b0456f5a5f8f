// Upgrade steps 54 and 55: the farm-lease tables and their invoicing months.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/upgrade/steps/upgraderents.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"

#include <QList>
#include <QSet>
#include <cmath>
#include <utility>

namespace kvb {

namespace {

// Brings a database through steps 54 and 55, which set up farm-lease data and then carry its
// invoicing months over. Step 54 first creates RELEVE if it is missing, then applies its schema,
// then writes the parameters in a transaction. Step 55 reads the old months into memory, applies
// its schema and writes them back in the new form, and only afterwards opens a transaction that
// resets parameter 113 and refunds the lease duty. The two steps share the parameters: 113 is set
// here and read in step 55 before its reset.
void upgradesteps054FarmParameters()
{
    WritePrefs({{105, PrefText(69)}, {106, u"3"_qs}, {107, u"3"_qs}, {108, u"3"_qs}, {109, QString()},
                {110, PrefText(84)}, {111, u"0"_qs}, {112, QString()}, {113, u"0"_qs}, {114, u"0"_qs},
                {115, u"0"_qs}});
    for (qint32 num = 116; num <= 120; ++num)
        WritePrefs({{num, u"0.8"_qs}});
    for (qint32 num = 121; num <= 132; ++num)
        WritePrefs({{num, u"01"_qs}});
    WritePrefs({{74, u"2.50"_qs}, {75, u"2.50"_qs}});
}

// The bank statement lines as step 19 made them, for a database that never had them.
void upgradesteps054StatementLines()
{
    const SchemaTable* statements = FindSchemaTable(u"RELEVE");
    // A table that already exists is left as it is, so running this again changes nothing.
    if (!statements || !MainDb().TableDefs().Find(statements->name).isNothing())
        return;
    RunIgnored(QStringLiteral("Création de la table RELEVE"), [statements] {
        platform::db::Database db = MainDb();
        EnsureSchemaTable(db, *statements, 19);
    });
}

// MFACT becomes the month list MOISFACT before it goes; FACTIMPOT takes parameter 113.
void upgradesteps054InvoicingMonths()
{
    QList<std::pair<qint32, QString>> months;
    RunIgnored(QStringLiteral("Lecture de BAILFERM.MFACT"), [&months] {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM, MFACT FROM BAILFERM"), platform::db::dbOpenSnapshot);
        // Two digits are stored: 3 becomes "03", and a row whose MFACT is null becomes "00".
        for (; !rs.Eof(); rs.MoveNext())
            months.append({platform::CLng(rs.Value(u"NUM")), FormatNum(NumberOrZero(rs.Value(u"MFACT")), u"00"_qs)});
    });
    ApplySchemaStep(MainDb(), 55);
    // Read once, before the step's transaction puts 113 back to 0. A database that comes straight
    // from step 54 finds "0" there and gets FACTIMPOT 0.
    const double invoiceTax = platform::Val(PrefText(113));
    for (const auto& [num, month] : months) {
        // Rows are written one by one, each in its own ignored run. The captures rename num and
        // month because C++17 does not let a lambda capture structured bindings directly.
        RunIgnored(QStringLiteral("UPDATE BAILFERM SET MOISFACT"), [&, num = num, month = month] {
            MainDb().Execute(QStringLiteral("UPDATE BAILFERM SET MOISFACT=?, FACTIMPOT=? WHERE NUM=?"),
                             {month, invoiceTax, num});
        });
    }
}

// The office's January lease duty of 2000 refunded from the entries that settled it, once per lease,
// when the lease's monthly rent lies under the threshold.
void upgradesteps054DutyRefunds()
{
    if (!OfficeRepairApplies(55, OfficeMatch::Equals) || !AccountingYearIs(QStringLiteral("2000")))
        return;
    const double threshold = MonthlyDutyThreshold();
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.MT AS EMT, LOT.NUMBAIL AS LBAIL FROM ECR,LOT,BAIL_LOT WHERE ECR.NUMLF=LOT.NUM "
                       "AND BAIL_LOT.NUMLOT=LOT.NUM AND ECR.NUMLF=BAIL_LOT.NUMLOT AND CODELF='DB01'"),
        platform::db::dbOpenSnapshot);
    // A lot with several BAIL_LOT rows returns the same entry several times, and a lease may have
    // several lots. The set keeps the first line read for each lease, so that a lease gets at most
    // one refund.
    QList<std::pair<qint32, double>> firstLines;
    QSet<qint32> seen;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 lease = qint32(NumberOrZero(rs.Value(u"LBAIL")));
        if (!seen.contains(lease)) {
            seen.insert(lease);
            firstLines.append({lease, NumberOrZero(rs.Value(u"EMT"))});
        }
    }
    UpgradeProgress progress(QStringLiteral("Mise à jour LOYER : CRDB"));
    qint64 done = 0;
    for (const auto& [lease, mt] : firstLines) {
        progress.Show(done++, firstLines.size());
        platform::db::Recordset bail = MainDb().OpenRecordset(
            QStringLiteral("SELECT NOBAIL, PERIODICITE, LOYER, LOYERANT, DTINDEX FROM BAIL WHERE NUM=?"),
            platform::db::dbOpenSnapshot, {lease});
        if (bail.Eof())
            continue;
        // Zero months would divide by zero in the rent below, so such a lease is passed over.
        const int months = LeaseMonthsOrLog(55, qint32(NumberOrZero(bail.Value(u"PERIODICITE"))), ValueText(bail.Value(u"NOBAIL")));
        if (months == 0)
            continue;
        const platform::Variant index = bail.Value(u"DTINDEX");
        const double before = NumberOrZero(bail.Value(u"LOYERANT"));
        // Year and month in that order, with fixed widths, make the text comparison follow the
        // calendar: "200002" lies before "200003", and "200004" after it.
        const bool indexedByMarch2000 =
            platform::IsDate(index) && FormatNum(index, QStringLiteral("YYYYMM")) <= u"200003" && before > 0;
        // The rent is stored per period: a quarterly 9000 gives 3000 a month, and this is what the
        // threshold is compared with.
        const double rent = RoundMtFormat((indexedByMarch2000 ? before : NumberOrZero(bail.Value(u"LOYER"))) / months, 0);
        // A rent equal to the threshold gets no refund.
        if (!(threshold > rent) || std::abs(mt) < 0.01)
            continue;
        // The refund goes under the code of the period after January: DB04 for a quarterly lease,
        // DB13 for a yearly one. An entry of 75 gives a line of -75.
        AppendCallLine(lease, QStringLiteral("REMB. DR. BAIL JANVIER"),
                       QStringLiteral("DB") + FormatNum(months + 1, QStringLiteral("00")), -mt);
        // Both totals are computed after the refund line has been added.
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET TOTECH=?, TOTNORMAL=? WHERE NUM=?"),
                         {LeaseTotalDue(lease), UpgradeLeaseRentTotal(lease), lease});
    }
}

} // namespace

void AddUpgradeSteps054To055(UpgradeStepTable& steps)
{
    steps.Add(54, [] {
        upgradesteps054StatementLines();
        ApplySchemaStep(MainDb(), 54);
        RunStepInTransaction(54, upgradesteps054FarmParameters);
    });
    steps.Add(55, [] {
        upgradesteps054InvoicingMonths();
        RunStepInTransaction(55, [] {
            WritePrefs({{113, u"0"_qs}});
            upgradesteps054DutyRefunds();
        });
    });
}

} // namespace kvb
