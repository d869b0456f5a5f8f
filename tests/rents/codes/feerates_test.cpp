/*
 * Checks which fee rate applies to a lease and which entry amounts are kept back from an owner.
 * The rate tests share one lease on lotA1 and general rates set beforehand, then switch on the
 * owner's rates and the lot's, each taking over from the level before. The other tests change the
 * lot's two keep-back flags, first code by code, then through a sum over entries that relies on
 * the same rule.
 */
#include "rents/codes/feerates.h"
#include "rents/codes/keepback.h"

#include "core/settings/globalsettings.h"
#include "tests/rents/rentleasefixture.h"

#include <gtest/gtest.h>

namespace {

class FeeRatesTest : public kvbtest::RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        kvb::RentSettings s = settings();
        s.feeAll = QStringLiteral("6");
        s.feeRent = QStringLiteral("7");
        // Left empty on purpose: a missing general rate must come back as an empty text, not as
        // zero or as the feeAll rate.
        s.feeTax = QStringLiteral("");
        s.feeCharges = QStringLiteral("4");
        s.feeCrl = QStringLiteral("3");
        s.feeLandTax = QStringLiteral("2");
        s.feeWaste = QStringLiteral("1");
        kvb::SetRentParams(s);
        lease = addLease(kvbtest::LeaseFixtureRow{}, {lotA1});
    }

    // The answers follow the order of the codes: LO, DB, CH, TA, TFL, OM, FB. The expected lists
    // below depend on that order.
    QStringList rates()
    {
        QStringList found;
        for (const char* code : {"LO", "DB", "CH", "TA", "TFL", "OM", "FB"})
            found << kvb::GetTauxHonoBail(QString::fromLatin1(code), lease);
        return found;
    }

    qint32 lease = 0;
};

TEST_F(FeeRatesTest, LotOwnerAndGeneralRates)
{
    EXPECT_EQ(rates(), QStringList({"7", "", "4", "3", "2", "1", "6"}));

    // PROP_HONO=1 replaces the general rates as a whole. NULL gives an empty text while 0 gives
    // "0", so the two must stay distinct.
    db.Execute("UPDATE CPT SET PROP_HONO=1, PROP_HONOLOYER=8.5, PROP_HONODB=NULL, PROP_HONOCH=0, PROP_HONOTA=1, "
               "PROP_HONOTFL=1, PROP_HONOOM=1, PROP_HONOTOUT=9 WHERE NUM=?", {owner});
    EXPECT_EQ(rates(), QStringList({"8,5", "", "0", "1", "1", "1", "9"}));

    // The lot's rates win over the owner's, and its NULL columns do not fall back: CH was "0" from
    // the owner and is now empty.
    db.Execute("UPDATE LOT SET HONO=1, HONOLOYER=5, HONODB=NULL, HONOCH=NULL, HONOTA=NULL, HONOTFL=NULL, HONOOM=NULL, "
               "HONOTOUT=2.25 WHERE NUM=?", {lotA1});
    EXPECT_EQ(rates(), QStringList({"5", "", "", "", "", "", "2,25"}));
}

// General rates are set here too, yet none is returned when the lease has no lot, an unknown lot,
// or a lot whose owner cannot be found.
TEST_F(FeeRatesTest, NoRateWithoutLotOrOwner)
{
    EXPECT_EQ(kvb::GetTauxHonoBail(QStringLiteral("LO"), addLease(kvbtest::LeaseFixtureRow{}, {})), "");
    EXPECT_EQ(kvb::GetTauxHonoBail(QStringLiteral("LO"), addLease(kvbtest::LeaseFixtureRow{}, {888888})), "");
    db.Execute("UPDATE LOT SET NUMPROP=777777 WHERE NUM=?", {lotA1});
    EXPECT_EQ(kvb::GetTauxHonoBail(QStringLiteral("LO"), lease), "");
}

// A flag at 0 means the amount is kept. GARDECH governs the charge codes and GARDEDB the tax ones,
// L05 is not kept, and RSV is kept even for an unknown lot.
TEST_F(FeeRatesTest, KeptBackByCodeAndLot)
{
    db.Execute("UPDATE LOT SET GARDECH=0, GARDEDB=1 WHERE NUM=?", {lotA1});
    const struct {
        const char* code;
        qint32 lot;
        bool kept;
    } cases[] = {
        {"CP\t\t", lotA1, true}, {"CP.EAU", lotA1, true}, {"PCC", lotA1, true}, {"C05", lotA1, true},
        {"RC1", lotA1, true},    {"TXP", lotA1, false},   {"DB05", lotA1, false}, {"L05", lotA1, false},
        {"RSV", 999999, true},   {"CP\t\t", 999999, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::IsMtAGarder(QString::fromLatin1(c.code), c.lot), c.kept) << c.code;
    db.Execute("UPDATE LOT SET GARDECH=1, GARDEDB=0 WHERE NUM=?", {lotA1});
    EXPECT_TRUE(kvb::IsMtAGarder(QStringLiteral("TVA05"), lotA1));
    EXPECT_FALSE(kvb::IsMtAGarder(QStringLiteral("CP"), lotA1));
}

TEST_F(FeeRatesTest, SumKeptBackUpToAnEntryLine)
{
    db.Execute("UPDATE LOT SET GARDECH=0, GARDEDB=0 WHERE NUM=?", {lotA1});
    kvb::Settings().CounterValueRate = 0.5;
    addEntry(1, lotA1, "CP\t", 100);
    addEntry(2, lotA1, "L05", 1000);
    addEntry(3, 999999, "CP", 70);
    addEntry(4, lotA1, "RSV", 25.5);
    addEntry(5, lotA1, "TXP", 10);
    db.Execute("UPDATE ECR SET DEV=1 WHERE NOECR=5");
    addEntry(6, lotA1, "CP", 1000);
    // Entry 6 was inserted last, so the number before it is entry 5's, provided the numbers follow
    // on without a gap.
    const qint32 fifth = lastNum("ECR") - 1;
    // 100 + 25.5 + 10 x 0.5 = 130.5: the DEV entry is converted, while L05 and the unknown lot
    // count for nothing. The limit is inclusive, so one number further adds the 1000 of entry 6.
    EXPECT_DOUBLE_EQ(kvb::SumMtAGarder(owner, fifth), 130.5);
    EXPECT_DOUBLE_EQ(kvb::SumMtAGarder(owner, fifth + 1), 1130.5);
    // The counter value rate is global and would otherwise stay at 0.5 for later tests.
    kvb::ResetGlobalSettings();
}

} // namespace
