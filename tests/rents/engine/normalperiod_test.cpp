#include "rents/engine/callamounts.h"
#include "rents/engine/calldates.h"
#include "rents/engine/normalperiod.h"
#include "rents/engine/prorata.h"

#include "tests/rents/rentleasefixture.h"

#include <gtest/gtest.h>

namespace {

using kvbtest::LeaseFixtureRow;

class NormalPeriodTest : public kvbtest::RentLeaseTest {
protected:
    kvb::LeaseRecord lease(const LeaseFixtureRow& row, const QList<qint32>& lots)
    {
        return *kvb::ReadLease(addLease(row, lots));
    }
};

TEST_F(NormalPeriodTest, DutyLeaseAtTheMinimums)
{
    LeaseFixtureRow l;
    l.loyer = 152.5;
    l.loyerAnt = 140;
    l.typeDb = 0;
    l.taloc = 100;
    l.ch = 20;
    kvb::NormalPeriod p;
    EXPECT_DOUBLE_EQ(kvb::CalculLoyerLots(lease(l, {lotA1}), p, false), 176.31);
    EXPECT_DOUBLE_EQ(p.tax, 0);
    EXPECT_EQ(p.taxLabel, "");
    EXPECT_DOUBLE_EQ(p.crl, 3.81);
    EXPECT_EQ(p.crlLabel, "CRL");
    EXPECT_EQ(p.rentLabel, "Loyer");
    EXPECT_EQ(p.chargesLabel, "Prov. ch.");

    // The previous rent is taxed, the thresholds still read LOYER.
    kvb::NormalPeriod before;
    EXPECT_DOUBLE_EQ(kvb::CalculLoyerLots(lease(l, {lotA1}), before, true), 163.5);
    EXPECT_DOUBLE_EQ(before.rent, 140);
    EXPECT_DOUBLE_EQ(before.crl, 3.5);

    l.loyer = 152.51;
    kvb::NormalPeriod above;
    kvb::CalculLoyerLots(lease(l, {lotA1}), above, false);
    EXPECT_DOUBLE_EQ(above.tax, 3.81);
    EXPECT_EQ(above.taxLabel, "Droit de bail");
}

TEST_F(NormalPeriodTest, VatLeaseTakesTheWorkingDateRateAndNoCrl)
{
    LeaseFixtureRow l;
    l.loyer = 1000;
    l.typeDb = 1;
    l.db = 5.5;
    l.taloc = 100;
    kvb::NormalPeriod p;
    EXPECT_DOUBLE_EQ(kvb::CalculLoyerLots(lease(l, {lotA1}), p, false), 1200);
    EXPECT_DOUBLE_EQ(p.crl, 0);
    EXPECT_EQ(p.taxLabel, "TVA");
}

TEST_F(NormalPeriodTest, NoLotLeavesTheAmountsGiven)
{
    LeaseFixtureRow l;
    l.loyer = 1000;
    kvb::NormalPeriod p;
    p.rent = 12;
    EXPECT_DOUBLE_EQ(kvb::CalculLoyerLots(lease(l, {}), p, false), 12);
    EXPECT_DOUBLE_EQ(p.rent, 12);
    EXPECT_EQ(p.rentLabel, "");
}

TEST_F(NormalPeriodTest, ComplementPreview)
{
    LeaseFixtureRow l;
    l.entree = "01/01/2023";
    l.loyer = 620;
    l.loyerAnt = 600;
    l.typeDb = 2;
    l.db = 10;
    l.dtIndex = "16/05/2024";
    const QDate start(2024, 5, 1);
    const QDate end(2024, 5, 31);
    const kvb::ComplementPreview within = kvb::BuildLibAppel(lease(l, {lotA1}), "01/05/1990", start, end);
    EXPECT_DOUBLE_EQ(within.complement, 10.32);
    EXPECT_EQ(within.complementLabel, "CPL. Loyer - 16/05/2024 au 31/05/2024");
    EXPECT_DOUBLE_EQ(within.tax, 1.03);
    EXPECT_EQ(within.taxLabel, "CPL. Taxes - 16/05/2024 au 31/05/2024");

    // No arrears condition in the preview: an index date of the month before still counts.
    l.terme = 0;
    l.loyer = 630;
    l.dtIndex = "20/04/2024";
    const kvb::ComplementPreview previous = kvb::BuildLibAppel(lease(l, {lotA1}), "", start, end);
    EXPECT_DOUBLE_EQ(previous.complement, 11);
    EXPECT_EQ(previous.complementLabel, "CPL. Loyer - 20/04/2024 au 30/04/2024");

    l.dtIndex = "01/05/2024";
    const kvb::ComplementPreview none = kvb::BuildLibAppel(lease(l, {lotA1}), "", start, end);
    EXPECT_DOUBLE_EQ(none.complement, 0);
    EXPECT_EQ(none.complementLabel, "");
}

TEST(ProrataTest, CutPeriodsBothWays)
{
    kvb::LeaseCalendar cal;
    cal.dtEntree = platform::CDate(QStringLiteral("15/03/2024"));
    cal.terme = 1;
    const struct {
        int method;
        const char* entree;
        const char* fin;
        QDate call;
        double expected;
    } cases[] = {
        {0, "15/03/2024", "", QDate(2024, 3, 15), 340},       // 17 days of 31
        {1, "15/03/2024", "", QDate(2024, 3, 15), 351.33},    // 17 of 30
        {1, "01/03/2024", "", QDate(2024, 3, 1), 620},        // 31 days capped at 30
        {0, "01/01/2024", "", QDate(2024, 4, 1), 620},        // a whole period is not cut
        {0, "01/01/2024", "10/02/2024", QDate(2024, 2, 1), 213.79}, // 10 days of 29 in a leap February
        {0, "01/01/2023", "10/02/2023", QDate(2023, 2, 1), 221.43}, // 10 days of 28
    };
    for (const auto& c : cases) {
        kvb::RentSettings s;
        s.prorataMethod = c.method;
        kvb::SetRentParams(s);
        cal.dtEntree = platform::CDate(QString::fromLatin1(c.entree));
        cal.dtFin = *c.fin ? platform::CDate(QString::fromLatin1(c.fin)) : platform::Variant::Null();
        EXPECT_DOUBLE_EQ(kvb::ProrataPeriode(620, cal, c.call), c.expected) << c.entree << " " << c.fin;
    }
    kvb::SetRentParams({});
}

TEST(CallAmountsTest, DepositTextsAndPeriodTexts)
{
    const struct {
        const char* text;
        double amount;
    } deposits[] = {{"1.200.00", 1200}, {"1200,50", 1200.5}, {"1.200", 1200}, {"950", 950}, {"", 0}, {"12.50", 12.5}};
    for (const auto& d : deposits)
        EXPECT_DOUBLE_EQ(kvb::GetCautionBail(QString::fromLatin1(d.text)), d.amount) << d.text;
    EXPECT_EQ(kvb::RentPeriodText(QDate(2024, 2, 1), QDate(2024, 2, 29)), "FÉVRIER 2024");
    EXPECT_EQ(kvb::RentPeriodText(QDate(2024, 2, 1), QDate(2024, 2, 28)), "01.02.2024 - 28.02.2024");
    EXPECT_EQ(kvb::RentPeriodText(QDate(2024, 1, 1), QDate(2024, 3, 31)), "01.01.2024 - 31.03.2024");
}

TEST_F(NormalPeriodTest, VatRateAtADate)
{
    EXPECT_DOUBLE_EQ(kvb::GetTauxTVADate(QStringLiteral("31/12/2013")), 19.6);
    EXPECT_DOUBLE_EQ(kvb::GetTauxTVADate(QStringLiteral("01/01/2014")), 20);
    EXPECT_DOUBLE_EQ(kvb::GetTauxTVADate(QString()), 20); // the settings' rate
}

} // namespace

namespace {

TEST_F(NormalPeriodTest, CallDatesByLeaseWithTheSettingsLeadDays)
{
    LeaseFixtureRow l;
    l.periodicite = 1;
    l.entree = "01/01/2024";
    const qint32 num = addLease(l, {lotA1});
    kvb::RentSettings s = settings();
    s.leadDays = 10;
    kvb::SetRentParams(s);
    EXPECT_EQ(kvb::GetDateAppelPeriode(num, QDate(2024, 3, 22)), "01/04/2024");
    EXPECT_EQ(kvb::GetDateAppelPeriode(num, QDate(2024, 3, 21)), "01/01/2024");
    EXPECT_EQ(kvb::GetDateAppelPeriode(424242, QDate(2024, 3, 22)), "");
    QString after = QStringLiteral("2/4/2024");
    EXPECT_EQ(kvb::GetDateAppelSuivante(after, num), "01/07/2024");
    EXPECT_EQ(after, "02/04/2024");
}

} // namespace
