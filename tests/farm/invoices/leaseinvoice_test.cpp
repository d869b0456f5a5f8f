// The invoice of one farm lease for one period: money rent divided by the period and its balance
// invoice with the index explanation and the advances deducted, fractions, commodity prices by
// lease year, the duty threshold, yearly land tax with its breakdown, the young-farmer relief, the
// fee rates of the owner, and a run that stands or falls whole.
#include "farm/invoices/leaseinvoice.h"
#include "rents/settings/rentsettings.h"
#include "tests/farm/farmdbfixture.h"
#include "tests/support/faultinjection.h"
#include "tests/support/qstringprint.h"
#include "tests/support/queryrows.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::QueryRows;

// Runs FactureBailFerm on one lease and compares the lines, and at times the calls, that it leaves
// for the period. The base lease is a money rent of 1000 a year invoiced each quarter, without
// duty or land tax; tests change its columns and the parameters before invoicing. Periods build on
// one another: the last one of the year looks back at the lines and advances of the earlier ones,
// so the order of the invoices matters.
class LeaseInvoiceTest : public kvbtest::FarmDbTest {
protected:
    void SetUp() override
    {
        FarmDbTest::SetUp();
        // The rate is stored as text with a decimal comma; it gives the 20 % seen on the fee line.
        db.Execute("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', '0,2', ?)", {QDate(2014, 1, 1)});
        setPrefs({{74, "5"}, {76, "1000"}, {166, "0"}});
        tenant = addAccount("4110", "000001", "MARTIN PAUL");
        department = addDepartment("33", "GIRONDE");
        lease = addLease("000001");
        set("NUMLOC=?, PERFACT=3, MOISFACT='03/06/09/12', TAXE=2, TAXEHAB=2, TYPEBAIL=0, NUMDEP1=?, NUMDEN1=-1, QTDEN1=1000",
            {tenant, department});
    }
    // The parameters are loaded again after the writing, so that the invoicing works with the new
    // values.
    void setPrefs(const std::vector<std::pair<int, QString>>& prefs)
    {
        for (const auto& [number, value] : prefs)
            kvb::WritePref(kvb::Pref(number), value);
        kvb::LoadParamLoyers();
    }
    // The lease's number is added last because the WHERE clause holds the last placeholder; the
    // values must follow the order of the assignments.
    void set(const QString& assignments, QList<platform::Variant> values = {})
    {
        values.append(lease);
        db.Execute("UPDATE BAILFERM SET " + assignments + " WHERE NUM=?", values);
    }
    // Invoices first, then reads: the lines come back in the order they were written. Calling it
    // again for a period replaces that period's lines.
    QStringList invoice(const QString& period)
    {
        kvb::farm::FactureBailFerm(lease, period, uncomputed);
        return QueryRows(db, "SELECT CODE, LIB, QT, PRIX, MT FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=? ORDER BY NUM",
                         {lease, kvb::farm::FarmPeriodKey(period)});
    }
    qint32 tenant = 0;
    qint32 department = 0;
    qint32 lease = 0;
    kvb::farm::UncomputedCommuneList uncomputed;
};

TEST_F(LeaseInvoiceTest, QuarterlyMoneyRentAndItsBalanceInvoice)
{
    // Two yearly indices, 100 and then 110, give the December label its figures: 1000 is the rent
    // already raised, and 1000 x 100 / 110 = 909.09 is the rent before.
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE, PRC) VALUES (?, #2023-10-01#, 100, 1)", {department});
    db.Execute("INSERT INTO INDICEDEP (NUMDEP, DTMAJ, INDICE, PRC) VALUES (?, #2024-10-01#, 110, 10)", {department});
    // These three invoices must exist before December's, which deducts them one by one.
    for (const QString& period : {"03/2024", "06/2024", "09/2024"})
        EXPECT_EQ(invoice(period), QStringList{"F|FERMAGE|0,25|1000|250"}) << period.toStdString();
    EXPECT_EQ(invoice("12/2024"), (QStringList{"F|FERMAGE ACTUALISE  ( 909,09 x 110,00 / 100,00 )|1|1000|1000",
                                               "F|ACOMPTE FERMAGE - FACTURE 03/2024|0|0|-250",
                                               "F|ACOMPTE FERMAGE - FACTURE 06/2024|0|0|-250",
                                               "F|ACOMPTE FERMAGE - FACTURE 09/2024|0|0|-250"}));
    // The call asks for what is left: 1000 - 3 x 250 = 250.
    EXPECT_EQ(QueryRows(db, "SELECT LIB, MT FROM APPELSFERM WHERE PERIODE='202412'"),
              QStringList{"FERMAGE TRIMESTRIEL - DÉCEMBRE 2024|250"});
    EXPECT_EQ(invoice("12/2024").size(), 4) << "a second run gives the same lines";

    setPrefs({{166, "1"}});
    EXPECT_EQ(invoice("12/2024"), QStringList{"F|FERMAGE ACTUALISE  ( 909,09 x 110,00 / 100,00 )|0,25|1000|250"})
        << "invoiced as an advance, the last period deducts nothing";

    // Without the earlier index no ratio can be shown, so the label falls back on the percentage
    // held with the remaining one.
    db.Execute("DELETE * FROM INDICEDEP WHERE INDICE=100");
    EXPECT_EQ(invoice("12/2024"), QStringList{"F|FERMAGE ACTUALISE  ( 909,09 x 10,00 % )|0,25|1000|250"});
    EXPECT_TRUE(invoice("04/2024").isEmpty()) << "not an invoicing month";
}

TEST_F(LeaseInvoiceTest, TheBalanceInvoiceDeductsTheAdvancesReceived)
{
    set("QTDEN1=0");
    // An advance call entered by hand with no amount yet; the receipt below is tied to it through
    // NUMLF.
    db.Execute("INSERT INTO APPELSFERM (NUMBAIL, CODE, PERIODE, LIB, MT, ORI, ORDRE) "
               "VALUES (?, 'A09/2024', '202409', 'ACOMPTE RECU - SEPTEMBRE 2024', 0, 2, 6)",
               {lease});
    const qint32 advance = lastNum("APPELSFERM");
    db.Execute("INSERT INTO ECR (NOECR, DATE, NUMCPT, MT, NUMLF) VALUES (1, #2024-09-20#, ?, 300, ?)", {tenant, advance});
    // With the rent at zero the deduction is the only line. It comes from the 300 received, not
    // from the call's own amount, still 0 when the run starts.
    EXPECT_EQ(invoice("12/2024"), QStringList{"A|ACOMPTE RECU - SEPTEMBRE 2024|0|0|-300"});
    EXPECT_EQ(number("SELECT MT FROM APPELSFERM WHERE NUM=?", {advance}), 300) << "the advance call takes the amount received";
    EXPECT_EQ(QueryRows(db, "SELECT LIB, MT FROM APPELSFERM WHERE PERIODE='202412'"),
              QStringList{"ACOMPTE RECU - DÉCEMBRE 2024|-300"});
}

TEST_F(LeaseInvoiceTest, FractionsShareTheYearBetweenPeriods)
{
    // Invoiced as an advance, so that December shows its plain share instead of the whole year
    // less June.
    setPrefs({{166, "1"}});
    set("PERFACT=1, MOISFACT='06/12', IFRAC=1, FRACTION='1/4 - 3/4'");
    EXPECT_EQ(invoice("06/2024"), QStringList{"F|FERMAGE|0,25|1000|250"});
    EXPECT_EQ(invoice("12/2024"), QStringList{"F|FERMAGE ACTUALISE|0,75|1000|750"}) << "no index: no explanation";
    set("FRACTION='x'");
    EXPECT_TRUE(invoice("06/2024").isEmpty()) << "an unreadable fraction divides into nothing";
}

TEST_F(LeaseInvoiceTest, ACommodityIsPricedAtLastYearsPriceInTheFirstYear)
{
    // 20 is the current price and 18 the one of the year before.
    const qint32 wheat = addCommodity(department, "BLE", 20, 18);
    set("NUMDEN1=?, QTDEN1=40, DTDEB=#2023-04-15#", {wheat});
    // The lease began on 15 April 2023, so March 2024 is still in its first year: a quarter of 40
    // is 10, at 18. June is past the anniversary and takes 20.
    EXPECT_EQ(invoice("03/2024"), QStringList{"F|BLE|10|18|180"});
    EXPECT_EQ(invoice("06/2024"), QStringList{"F|BLE|10|20|200"});
}

TEST_F(LeaseInvoiceTest, TheDutyAboveItsYearlyThreshold)
{
    struct Case {
        const char* what;
        double rent;
        QString from;
        QStringList lines;
    };
    // The threshold is compared with the yearly rent, not with the 250 of the quarter, and must be
    // exceeded: 1000 gives no duty, 1000.04 does. The duty is then worked out on the quarter: 5 %
    // of 250.01, rounded to 12.5. In the last case it applies from April 2024, after the month
    // invoiced.
    const Case cases[] = {
        {"a yearly base equal to the threshold", 1000, "", {"F|FERMAGE|0,25|1000|250"}},
        {"four cents above it", 1000.04, "", {"F|FERMAGE|0,25|1000,04|250,01", "DB|CRDB/FERMAGE|0|0|12,5"}},
        {"before the month the duty applies from", 1000.04, "2024-04-01", {"F|FERMAGE|0,25|1000,04|250,01"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("TAXE=0, QTDEN1=?, DTDEBDB=?", {c.rent, c.from.isEmpty() ? platform::Variant::Null() : platform::Variant(QDate::fromString(c.from, Qt::ISODate))});
        EXPECT_EQ(invoice("03/2024"), c.lines);
    }
}

TEST_F(LeaseInvoiceTest, YearlyLandTaxWithItsBreakdownAndTheRelief)
{
    const qint32 commune = addCommune("012", "SAINT-JEAN");
    db.Execute("UPDATE COMMUNE SET TXCOMMUNE=10 WHERE NUM=?", {commune});
    // The commune holds the whole share, so the tax is 10 % of 1000 = 100, and half of it is given
    // back as relief.
    db.Execute("UPDATE IMPOT SET PARTCOM=100 WHERE NUM=?", {addLandTax(lease, commune, 1000)});
    set("QTDEN1=0, FACTIMPOT=1, MOISIMPOT='', PRCJA=50, DTFINJA=#2024-12-01#");
    // Taxed once a year with no month named, the lease has nothing to pay before its last period.
    EXPECT_TRUE(invoice("09/2024").isEmpty());
    EXPECT_EQ(invoice("12/2024"),
              (QStringList{"T|TAXES LEGALES SAINT-JEAN (N)|0|0|100", "T|DÉGRÈVEMENT JEUNE AGRICULTEUR|-0,5|100|-50"}))
        << "the whole year's tax, the relief still running in its last month";
    EXPECT_EQ(QueryRows(db, "SELECT ORDRE, LIB, PARTLOC FROM DETAILIMPOT WHERE ORDRE IN (1, 14) ORDER BY ORDRE"),
              (QStringList{"1|Commune|100", "14|Frais de gestion de la fiscalité directe locale|0"}));
    // The breakdown keeps its 14 rows even where an amount is zero, and the relief line adds none
    // of its own.
    EXPECT_EQ(number("SELECT COUNT(*) FROM DETAILIMPOT"), 14);
    set("DTFINJA=#2024-11-01#");
    EXPECT_EQ(invoice("12/2024"), QStringList{"T|TAXES LEGALES SAINT-JEAN (N)|0|0|100"});
}

TEST_F(LeaseInvoiceTest, TheTenantsFeeShareAtTheOwnersRates)
{
    // The tenant bears half of the owner's 8 %, hence 4 % of 250 = 10, plus 20 % tax on it = 2.
    setPrefs({{106, "8"}, {108, "0"}, {109, "0"}, {107, "0"}});
    const qint32 owner = addAccount("4120", "000002", "DURAND");
    set("NUMPROP=?, HONOLOC=50", {owner});
    EXPECT_EQ(invoice("03/2024"),
              (QStringList{"F|FERMAGE|0,25|1000|250", "H|HONORAIRES DE GESTION / FERMAGE|250|4|10", "H|TVA/HONORAIRES|10|20|2"}))
        << "without rates of its own, the owner's fees are the parameters'";
    // The owner's own 6 % now replaces the 8 %: half of it is 3 %, or 7.5 on 250.
    db.Execute("UPDATE CPT SET PROP_HONO=1, PROP_HONOLOYER=6 WHERE NUM=?", {owner});
    EXPECT_EQ(invoice("03/2024")[1], "H|HONORAIRES DE GESTION / FERMAGE|250|3|7,5");
    set("MTAJUSTF=-400");
    // The adjustment enters the fee base: 250 - 400 = -150.
    EXPECT_EQ(invoice("03/2024"), (QStringList{"F|FERMAGE|0,25|1000|250", "F|AJUSTEMENT|0|0|-400"}))
        << "a negative fee base gives no fee line";
}

TEST_F(LeaseInvoiceTest, AFailureWhileWritingLeavesThePreviousInvoice)
{
    set("TAXE=0, QTDEN1=4000");
    // Rent and duty: the invoice that must still be there after each failure.
    ASSERT_EQ(invoice("03/2024").size(), 2);
    set("QTDEN1=8000");
    // The first fault strikes once the new rent line is in, the second at the calls. The rent was
    // doubled beforehand, so a line left from the broken run would show a different amount.
    kvbtest::ExpectWholeAtEachFault(db, {"BEFORE INSERT ON FACTFERM WHEN NEW.CODE='DB'", "BEFORE INSERT ON APPELSFERM"},
                                    {"FACTFERM", "APPELSFERM"}, [&] { kvb::farm::FactureBailFerm(lease, "03/2024", uncomputed); });
}

} // namespace
