// A lease indexed on a provisional quarter, called once the final value is published: the rent
// computed again from the previous rent, the mark dropped, and the days already called at the
// provisional rent completed; while the value is still provisional, the call says "Acpte s/".
#include "core/amounts/amounts.h"
#include "rents/engine/rentcall.h"
#include "rents/indices/rentindices.h"
#include "rents/settings/rentsettings.h"
#include "tests/rents/rentleasefixture.h"
#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class ProvisionalIndexTest : public kvbtest::RentLeaseTest {
protected:
    void SetUp() override
    {
        RentLeaseTest::SetUp();
        indices = kvb::OpenRentIndexStore(path(QStringLiteral("data/Gestion/Indice.MDB")));
        kvb::InstallRentIndexStore([this] { return indices; });
        index("2025/1", 140);
        index("2026/1P", 142.8);
        // Indexed on 01/04/2026 on the provisional value: 500 × 142.8 / 140.
        lease = addLease({.entree = "01/01/2024", .loyer = 510, .loyerAnt = 500, .indice = "1/2026P", .dtIndex = "01/04/2026",
                          .nonIndexableDg = 1},
                         {lotA1});
        db.Execute("UPDATE BAIL SET TYPEINDICE=1 WHERE NUM=?", {lease});
    }
    void TearDown() override
    {
        kvb::InstallRentIndexStore({});
        indices.Close();
        RentLeaseTest::TearDown();
    }
    void index(const QString& key, double irl)
    {
        indices.Execute("INSERT INTO INDICE (TRIMESTRE, INDICE, MOYEN, ILC, ILAT) VALUES (?, 1, ?, 1, 1)", {key, irl});
    }
    platform::db::Database indices;
    qint32 lease = 0;
};

TEST_F(ProvisionalIndexTest, WhileProvisionalTheCallIsAnAdvance)
{
    kvb::CalculAppelsBail("01/06/2026", lease, kvb::CallNewLines);
    const QStringList called = lines(lease);
    ASSERT_FALSE(called.isEmpty());
    EXPECT_TRUE(called[0].startsWith("L06|Acpte s/Loyer")) << called[0].toStdString();
    EXPECT_EQ(leaseField(lease, "INDICE"), "1/2026P");
}

TEST_F(ProvisionalIndexTest, TheFinalValueRecomputesTheRentAndCompletesTheDaysCalled)
{
    index("2026/1", 143.5);
    kvb::CalculAppelsBail("01/06/2026", lease, kvb::CallNewLines);
    EXPECT_EQ(leaseField(lease, "INDICE"), "1/2026");
    EXPECT_DOUBLE_EQ(kvb::ParseMt(leaseField(lease, "LOYER")), 512.5) << "500 × 143.5 / 140";
    const QStringList called = lines(lease);
    // 2.50 a month more over April and May: 61 days at 2.50 / 30.
    EXPECT_TRUE(called.contains("L06|CPL. Loyer - 01/04/2026 au 31/05/2026|5.08")) << called.join(" ; ").toStdString();
    EXPECT_TRUE(called.filter("L06|Loyer").value(0).endsWith("|512.50")) << "the month at the final rent, no advance";
}

// The rent rounding mode rounds the new rent, not the complement of the days already called,
// which is only brought to the amount format.
TEST_F(ProvisionalIndexTest, TheComplementIsNotRoundedByTheRentMode)
{
    kvb::RentSettings settings = kvb::RentParams();
    settings.roundRent = 2;
    kvb::SetRentParams(settings);
    index("2026/1", 143.5);
    kvb::CalculAppelsBail("01/06/2026", lease, kvb::CallNewLines);
    EXPECT_DOUBLE_EQ(kvb::ParseMt(leaseField(lease, "LOYER")), 513) << "512.50 rounded to the unit";
    // 3.00 a month more over April and May: 61 days at 3 / 30.
    EXPECT_TRUE(lines(lease).contains("L06|CPL. Loyer - 01/04/2026 au 31/05/2026|6.10")) << lines(lease).join(" ; ").toStdString();
}

} // namespace
