// The farm lease's call lines and invoices as its window shows them: the tenant's credit line,
// what was received on each call in both currencies, the lines typed by hand and their period,
// the conversion "Calculer" offers, the quantity texts of an invoice and its totals.
#include "farm/leases/farmleasecalls.h"
#include "core/settings/globalsettings.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

using namespace kvb::farm;
using kvbtest::QueryRows;

// Each test starts with one tenant and one lease bound to it. The helpers write straight into the
// tables, so the loading functions are checked against rows they did not produce themselves.
class FarmLeaseCallsTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        // The base class prepares the database first; the rows below are added to it.
        FarmDbTest::SetUp();
        tenant = addAccount("4113", "000001", "MARTIN PAUL");
        lease = addLease("00001");
        // The lease has two invoicing months, 03 and then 09. The conversion test depends on March
        // being the first of them.
        db.Execute("UPDATE BAILFERM SET NUMLOC=?, PERFACT=1, MOISFACT='03/09' WHERE NUM=?", {tenant, lease});
    }
    // Adds a call line to the fixture's lease and returns its number, which pay() needs to attach
    // a receipt to it.
    qint32 addCall(const QString& code, const QString& period, double mt, int ori, int ordre = 0)
    {
        db.Execute("INSERT INTO APPELSFERM (NUMBAIL, CODE, PERIODE, LIB, MT, ORI, ORDRE) VALUES (?, ?, ?, 'FERMAGE', ?, ?, ?)",
                   {lease, code, period, mt, ori, ordre});
        return lastNum("APPELSFERM");
    }
    // Enters a receipt on the tenant's account. NUMLF carries the number of the call being paid,
    // which ties the two together; DEV 1 marks an amount in the second currency.
    void pay(qint32 call, double mt, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF, DEV) VALUES (1, #2026-03-20#, ?, ?, ?, ?)", {tenant, mt, call, dev});
    }
    // Turns each row into one text, so a whole list can be compared at once. The numbers use the
    // default format of arg(), six significant digits, which hides tiny floating-point
    // differences.
    static QStringList shown(const FarmCallLines& lines)
    {
        QStringList rows;
        for (const FarmCallRow& row : lines.rows)
            rows << QStringLiteral("%1|%2|%3|%4|%5").arg(row.code, row.lib).arg(row.due).arg(row.received).arg(row.Balance());
        return rows;
    }
    qint32 tenant = 0;
    qint32 lease = 0;
};

TEST_F(FarmLeaseCallsTest, QuantityTexts)
{
    // With "F", a positive quantity close to 1/n is shown as that share: 0.3333 gives 1/3 and
    // 0.004 gives 1/250. Others get two to four decimals, so 0.66667 gives 0,6667. With "T", 0.055
    // becomes 5,50 % while 2 stays a plain number. Zero is blank for both.
    const struct {
        const char* code;
        double quantity;
        const char* text;
    } cases[] = {
        {"F", 0.25, "1/4"},
        {"F", 0.3333, "1/3"},
        {"F", 0.3, "0,30"},
        {"F", 0.66667, "0,6667"},
        {"F", 1, "1,00"},
        {"F", 1234.5, "1 234,50"},
        {"F", 0, ""},
        {"F", 0.004, "1/250"},
        {"F", -0.5, "-0,50"},
        {"T", -0.5, "-50,00 %"},
        {"T", 0.055, "5,50 %"},
        {"T", 0.25, "25,00 %"}, // a rate is never a share
        {"T", 2, "2,00"},
        {"T", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FarmQuantityText(QString::fromLatin1(c.code), c.quantity), QString::fromUtf8(c.text)) << c.code << " " << c.quantity;
}

TEST_F(FarmLeaseCallsTest, ManualCallPeriodsComeFromTheCodesEnd)
{
    // Only the month and year at the end count, with or without a space before them. The year is
    // put first, so that periods sort in time order as plain text.
    EXPECT_EQ(ManualCallPeriod("RAPPEL 07/2005"), "200507");
    EXPECT_EQ(ManualCallPeriod("F03/2026"), "202603");
}

TEST_F(FarmLeaseCallsTest, CallLinesWithTheCreditAndWhatWasReceived)
{
    const qint32 september = addCall("F09/2025", "202509", 500, 1);
    const qint32 march = addCall("F03/2026", "202603", 500, 1, 1);
    const qint32 tax = addCall("T03/2026", "202603", 80, 1, 2);
    // This line keeps the default order 0, yet it must come last: within period 202603 the origin
    // is compared before the order, and the two other March lines have origin 1.
    addCall("R 03/2026", "202603", 20, ManualCallOrigin);
    pay(september, 500);
    pay(march, 200);
    pay(march, 100, 1); // in the second currency, at its rate
    pay(tax, 80);
    const double credit = 12.5;
    const FarmCallLines lines = LoadFarmCallLines(db, lease, tenant, credit);
    // The expected value is worked out from the current rate and rounded to the cent, so the test
    // holds whatever rate is set.
    const double converted = std::round(100 * kvb::Settings().CounterValueRate * 100) / 100;
    // The credit comes first as a row of its own, with nothing due and 12.5 received, hence a
    // balance of -12.5.
    EXPECT_EQ(shown(lines), (QStringList{"CPTE|EXCEDENT SUR LOYER|0|12.5|-12.5", "F09/2025|FERMAGE|500|500|0",
                                         QStringLiteral("F03/2026|FERMAGE|500|%1|%2").arg(200 + converted).arg(300 - converted),
                                         "T03/2026|FERMAGE|80|80|0", "R 03/2026|FERMAGE|20|0|20"}))
        << "in period, origin, order";
    // The total adds up the balances. September and the tax are fully paid and add 0, which leaves
    // the credit, the rest of the March rent and the unpaid 20.
    EXPECT_NEAR(lines.total, -12.5 + 300 - converted + 20, 0.001);
    // The March invoice counts the receipts of all its lines: 200 plus the converted amount on the
    // rent, 80 on the tax, nothing on the manual line. The credit of 12.5 is added because the
    // last argument is true; with false, as for September, it is ignored.
    EXPECT_NEAR(FarmInvoiceReceived(lines, "03/2026", credit, true), 200 + converted + 80 + 12.5, 0.001)
        << "the latest invoice takes the credit";
    EXPECT_NEAR(FarmInvoiceReceived(lines, "09/2025", credit, false), 500, 0.001);
    EXPECT_TRUE(shown(LoadFarmCallLines(db, lease, tenant, 0.004)).first().startsWith("F09")) << "no credit line under 0,01";
}

TEST_F(FarmLeaseCallsTest, TheTenantCreditLessReceiptsOnDelay)
{
    db.Execute("UPDATE CPT SET DEBIT=100, CREDIT=162.5 WHERE NUM=?", {tenant});
    // The credit is CREDIT less DEBIT: 162.5 - 100 = 62.5.
    EXPECT_DOUBLE_EQ(FarmTenantCredit(tenant), 62.5);
    db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, PIECE) VALUES (2, #2026-06-01#, ?, 50, 'R1')", {tenant});
    // The entry of 50 counts as a receipt on delay once RECUDELAI lists its PIECE for the same
    // tenant. It is then taken off: 62.5 - 50 = 12.5.
    db.Execute("INSERT INTO RECUDELAI (NUMLOC, PIECE) VALUES (?, 'R1')", {tenant});
    EXPECT_DOUBLE_EQ(FarmTenantCredit(tenant), 12.5);
    EXPECT_DOUBLE_EQ(FarmTenantCredit(0), 0);
}

TEST_F(FarmLeaseCallsTest, ManualLinesAreAddedChangedAndDeleted)
{
    // Number 0 asks for a new line. The period is taken from the code, the amount may be typed
    // with a space and a comma, and the origin is stored as 2.
    SaveManualCallLine(db, lease, 0, "R 07/2005", "RAPPEL DE FERMAGE", "1 234,5");
    const qint32 num = lastNum("APPELSFERM");
    EXPECT_EQ(QueryRows(db, "SELECT NUMBAIL, CODE, PERIODE, LIB, MT, ORI, ORDRE FROM APPELSFERM"),
              QStringList{QStringLiteral("%1|R 07/2005|200507|RAPPEL DE FERMAGE|1234,5|2|0").arg(lease)});
    // With an existing number the same row is changed, and its period follows the new code.
    SaveManualCallLine(db, lease, num, "F 08/2005", "FRAIS", "10");
    EXPECT_EQ(QueryRows(db, "SELECT CODE, PERIODE, LIB, MT, ORI FROM APPELSFERM"), QStringList{"F 08/2005|200508|FRAIS|10|2"});
    // No row has this number. The save must change nothing and must not fall back to adding a
    // line.
    SaveManualCallLine(db, lease, num + 1, "GONE 01/2006", "", "5");
    EXPECT_EQ(count("APPELSFERM"), 1) << "a line deleted meanwhile is not written again";
    DeleteManualCallLine(db, num);
    EXPECT_EQ(count("APPELSFERM"), 0);
}

TEST_F(FarmLeaseCallsTest, TheConversionIsOfferedInTheFirstInvoicingMonthOfACommodityLease)
{
    const qint32 dep = addDepartment("33", "GIRONDE");
    const qint32 wheat = addCommodity(dep, "BLE");
    EXPECT_FALSE(OffersConversion(db, lease, "03/2026")) << "a money-only lease";
    db.Execute("UPDATE BAILFERM SET NUMDEP4=?, NUMDEN4=? WHERE NUM=?", {dep, wheat, lease});
    EXPECT_TRUE(OffersConversion(db, lease, "03/2026"));
    EXPECT_FALSE(OffersConversion(db, lease, "09/2026")) << "another invoicing month";
    EXPECT_FALSE(OffersConversion(db, lease, "")) << "a new lease has no period";
    EXPECT_FALSE(OffersConversion(db, lease + 1, "03/2026"));
}

TEST_F(FarmLeaseCallsTest, AnInvoiceWithItsPeriodsAndTotal)
{
    const char* const insert = "INSERT INTO FACTFERM (NUMBAIL, PERIODE, CODE, LIB, QT, PRIX, MT, ORI) VALUES (?, ?, ?, ?, ?, ?, ?, 1)";
    db.Execute(insert, {lease, "202509", "F", "FERMAGE", 0.5, 1000, 500});
    db.Execute(insert, {lease, "202603", "F", "BLE", 0.25, 20.12346, 250});
    db.Execute(insert, {lease, "202603", "T", "TAXE", -0.5, 0.004, -12.346});
    db.Execute(insert, {lease, "202603", "I", "EXPLICATION", 0, 0, 0});
    // Each period is listed once, though March has three rows, and the latest comes first.
    EXPECT_EQ(FarmInvoicePeriods(db, lease), (QStringList{"03/2026", "09/2025"}));
    EXPECT_TRUE(FarmInvoicePeriods(db, lease + 1).isEmpty());
    const FarmInvoiceView view = LoadFarmInvoice(db, lease, "03/2026");
    QStringList rows;
    for (const FarmInvoiceRow& row : view.rows)
        rows << QStringList{row.code, row.lib, row.quantity, row.price, row.amount}.join(u'|');
    // The price is rounded to four decimals, so 20.12346 gives 20,1235, while a price of 0.004 is
    // left blank. Zeros are blank too, so a line of explanation shows only its code and text.
    EXPECT_EQ(rows, (QStringList{"F|BLE|1/4|20,1235|250,00", "T|TAXE|-50,00 %||-12,35", "I|EXPLICATION|||"}));
    // The total agrees with the amounts as shown: 250,00 - 12,35 = 237.65, where the stored values
    // would give 237.654.
    EXPECT_DOUBLE_EQ(view.total, 237.65);
}

TEST_F(FarmLeaseCallsTest, DeletingAnOlderInvoiceWarnsItCannotBeMadeAgain)
{
    // The closing \r is there even when no warning follows it.
    EXPECT_EQ(DeleteInvoiceQuestion("03/2026", true), "Voulez-vous vraiment supprimer la facture 03/2026 ?\r");
    EXPECT_EQ(DeleteInvoiceQuestion("09/2025", false),
              "Voulez-vous vraiment supprimer la facture 09/2025 ?\r(Elle ne pourra pas être regénérée).");
}

TEST_F(FarmLeaseCallsTest, AFailedInvoiceTakesItsConversionBackWithIt)
{
    const qint32 dep = addDepartment("33", "GIRONDE");
    const qint32 wheat = addCommodity(dep, "BLE");
    db.Execute("UPDATE BAILFERM SET NUMDEP1=?, NUMDEN1=?, QTDEN1=40, TAXE=2, TAXEHAB=2 WHERE NUM=?", {dep, wheat, lease});
    // The rows of all four tables are kept for comparison, so a change left behind in one of them
    // shows up, not only a different count.
    const QStringList before = kvbtest::TablesRows(db, {"BAILFERM", "FACTFERM", "APPELSFERM", "FACTSANSTF"});
    // The failure strikes when the call lines are written. The lease's conversion and the invoice
    // rows belong to the same operation and must be undone too.
    kvbtest::InjectFault(db, "BEFORE INSERT ON APPELSFERM");
    EXPECT_THROW(InvoiceFarmLeasePeriod(lease, "03/2026", true), platform::Error);
    kvbtest::DropFault(db);
    EXPECT_EQ(kvbtest::TablesRows(db, {"BAILFERM", "FACTFERM", "APPELSFERM", "FACTSANSTF"}), before);
    InvoiceFarmLeasePeriod(lease, "", true);
    EXPECT_EQ(kvbtest::TablesRows(db, {"BAILFERM", "FACTFERM", "APPELSFERM", "FACTSANSTF"}), before) << "no period, nothing done";
    // The same call now succeeds, which shows that the fault alone stopped it before.
    InvoiceFarmLeasePeriod(lease, "03/2026", true);
    EXPECT_LT(number("SELECT NUMDEN1 FROM BAILFERM WHERE NUM=?", {lease}), 0) << "converted with its invoice";
    EXPECT_GT(count("FACTFERM"), 0);
}

} // namespace
