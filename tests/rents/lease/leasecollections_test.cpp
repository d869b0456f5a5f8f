// The year view of a lease's collections: where each call line and receipt row lands and what it
// adds.
#include "rents/lease/leasecollections.h"

#include "tests/rents/rentleasefixture.h"

namespace kvbtest {
namespace {

class LeaseCollectionsTest : public RentLeaseTest {
protected:
    qint32 addCall(const QString& code, const QString& lib, double mt)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, ?, ?, ?, 1)", {lease, code, lib, mt});
        return lastNum("APPELS");
    }
    void addReceipt(const QString& code, const QString& lib, double mt, qint32 numAppels)
    {
        db.Execute("INSERT INTO QUITTANCES (NUMBAIL, CODE, LIB, MT, NUMAPPELS) VALUES (?, ?, ?, ?, ?)",
                   {lease, code, lib, mt, numAppels});
    }
    qint32 lease = 0;
};

TEST_F(LeaseCollectionsTest, RecordsLandInTheirMonthAndGroup)
{
    lease = addLease({}, {lotA1});
    const qint32 rent = addCall("L07", "LOYER JUILLET 2026", 500);
    addCall("C07", "CHARGES 2026", 50);
    addCall("TA07", "CRL 2026", 10);
    addCall("L00", "ARRIERE 2026", 30);
    addCall("DG", "DEPOT 2026", 800);
    addCall("L12", "LOYER DECEMBRE 2025", 40);
    addCall("L05", "LOYER MAI 2026", 0.4);
    addReceipt("L05", "LOYER MAI 2025", 480, 9001);
    addReceipt("L06", "LOYER JUIN 2026", 480, 9002);
    addReceipt("L07", "LOYER JUILLET 2026", 500, rent);
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, 0, ?, 200, ?, 0)",
               {QDate(2026, 7, 2), tenant, rent});
    const kvb::LeaseCollections view = kvb::LoadCollections(lease, tenant, 2026);
    const auto& july = view.cells[8];
    EXPECT_EQ(july[1], QStringLiteral("07/2026"));
    EXPECT_EQ(july[2], QStringLiteral("/%1/").arg(rent));
    EXPECT_EQ(july[3], QStringLiteral("500,00"));
    EXPECT_EQ(july[4], QStringLiteral("200,00"));
    EXPECT_EQ(july[6], QStringLiteral("10,00"));
    EXPECT_EQ(july[9], QStringLiteral("50,00"));
    EXPECT_EQ(july[12], QStringLiteral("560,00"));
    EXPECT_EQ(july[13], QStringLiteral("200,00"));
    EXPECT_EQ(july[14], QStringLiteral("-360,00"));
    EXPECT_EQ(view.cells[1][1], QStringLiteral("ANT"));
    EXPECT_EQ(view.cells[1][3], QStringLiteral("70,00")); // "L00" and the line of 2025
    EXPECT_EQ(view.cells[14][1], QStringLiteral("AUTRE"));
    EXPECT_EQ(view.cells[14][3], QStringLiteral("800,00"));
    // A receipt of the year is due and received alike; one of an earlier year counts nothing.
    EXPECT_EQ(view.cells[7][3], QStringLiteral("480,00"));
    EXPECT_EQ(view.cells[7][4], QStringLiteral("480,00"));
    EXPECT_EQ(view.cells[7][14], QStringLiteral("0,00"));
    // 0,40 due, nothing received: no balance shown.
    EXPECT_EQ(view.cells[6][12], QStringLiteral("0,40"));
    EXPECT_EQ(view.cells[6][14], QString());
    EXPECT_DOUBLE_EQ(view.grandBalance, -360 - 70 - 800);
    EXPECT_EQ(view.cells[16][14], QStringLiteral("-1 230,00"));
}

TEST_F(LeaseCollectionsTest, AGreatDebtTotalDropsTheGroupingAndTheTrailingZero)
{
    lease = addLease({}, {lotA1});
    addCall("L07", "LOYER JUILLET 2026", 12345.6);
    const kvb::LeaseCollections view = kvb::LoadCollections(lease, tenant, 2026);
    EXPECT_EQ(view.cells[16][3], QStringLiteral("12 345,60"));
    EXPECT_EQ(view.cells[16][14], QStringLiteral("-12345,6"));
}

} // namespace
} // namespace kvbtest
