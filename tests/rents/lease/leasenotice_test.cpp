// The tenant's notice and departure: the dates offered and given, and the first lot's rent brought
// up to the latest index.
#include "rents/lease/leasenotice.h"

#include "rents/indices/rentindices.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/queryrows.h"

namespace kvbtest {
namespace {

class LeaseNoticeTest : public RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        store = kvb::OpenRentIndexStore(path(QStringLiteral("data/Gestion/Indice.MDB")));
        for (const auto& [key, irl] : {std::pair{"2025/3", 140.0}, std::pair{"2025/4", 144.0}, std::pair{"2026/1", 147.0}})
            store.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE, MOYEN, ILC, ILAT) VALUES (?, 0, ?, 0, 0)",
                          {QString::fromLatin1(key), irl});
    }
    void TearDown() override
    {
        store.Close();
        RentLeaseTest::TearDown();
    }
    platform::db::Database store;
};

TEST_F(LeaseNoticeTest, NoticeDatesFromTheDepartureAndBack)
{
    const kvb::NoticeOffer offer = kvb::OfferedNotice(QStringLiteral("30/09/2026"), 3);
    EXPECT_EQ(offer.noticeDate, QStringLiteral("30/06/2026"));
    EXPECT_EQ(offer.months, QStringLiteral("3"));
    EXPECT_EQ(kvb::OfferedNotice(QString(), 3).noticeDate, QString());
    EXPECT_EQ(kvb::OfferedNotice(QStringLiteral("30/09/2026"), 0).months, QString());
    EXPECT_EQ(kvb::DepartureOfNotice(QStringLiteral("15/06/2026"), 1), QStringLiteral("15/07/2026"));
}

TEST_F(LeaseNoticeTest, FirstLotRentFollowsTheLatestIndexPerPeriod)
{
    // A quarterly rent of 1 000,00 with 40,00 of yearly increase, indexed on 3/2025 (140): the
    // latest value 147 gives (1 000 + 10) × 147 ÷ 140 = 1 060,50 a quarter, 4 242,00 a year.
    EXPECT_TRUE(kvb::UpdateFirstLotRent(store, lotA1, 1000, 40, QStringLiteral("3/2025"), 1, 1));
    EXPECT_EQ(QueryRows(db, "SELECT LOYER FROM LOT WHERE NUM=?", {lotA1}), QStringList{QStringLiteral("4242")});
    // A quarter without value leaves the rent as it is.
    EXPECT_FALSE(kvb::UpdateFirstLotRent(store, lotA1, 500, 0, QStringLiteral("1/2010"), 1, 0));
    EXPECT_EQ(QueryRows(db, "SELECT LOYER FROM LOT WHERE NUM=?", {lotA1}), QStringList{QStringLiteral("4242")});
}

TEST_F(LeaseNoticeTest, DepartingTenantsAddressIsWrittenUnderThePostingLock)
{
    EXPECT_TRUE(kvb::WriteTenantAddress(tenant, {QStringLiteral("MARTIN PAUL"), QStringLiteral("2 RUE HAUTE"), QString(),
                                                 QString(), QStringLiteral("75001"), QStringLiteral("PARIS")}));
    const kvb::TenantAddressFields read = kvb::ReadTenantAddress(tenant);
    EXPECT_EQ(read.adresse, QStringLiteral("2 RUE HAUTE"));
    EXPECT_EQ(read.ville, QStringLiteral("PARIS"));
}

} // namespace
} // namespace kvbtest
