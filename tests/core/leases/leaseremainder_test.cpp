// What remains due on a lease's call: each line's amount less what its tenant paid on it, the
// other currency converted once the office has switched to the euro; entries of other accounts
// and lines of other leases left out.
#include "core/leases/leaseremainder.h"

#include "core/settings/officearea.h"
#include "tests/core/maindbfixture.h"

namespace kvbtest {
namespace {

class LeaseRemainderTest : public MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute("DROP TABLE ECR");
        db.Execute("CREATE TABLE ECR (NUM COUNTER, NUMCPT LONG, NUMLF LONG, MT DOUBLE, DEV LONG)");
        db.Execute("CREATE TABLE BAIL (NUM COUNTER, NUMLOC LONG, TOTECH DOUBLE)");
        db.Execute("CREATE TABLE APPELS (NUM COUNTER, NUMBAIL LONG, MT DOUBLE)");
    }

    qint32 lease(qint32 tenant)
    {
        db.Execute("INSERT INTO BAIL (NUMLOC, TOTECH) VALUES (?, 999)", {tenant});
        return last("BAIL");
    }
    qint32 call(qint32 lease, double mt)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, MT) VALUES (?, ?)", {lease, mt});
        return last("APPELS");
    }
    void pay(qint32 account, qint32 line, double mt, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NUMCPT, NUMLF, MT, DEV) VALUES (?, ?, ?, ?)", {account, line, mt, dev});
    }
    qint32 last(const char* table)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM %1").arg(QLatin1String(table)));
        const qint32 num = qint32(rs.Value("LAST").number());
        rs.Close();
        return num;
    }
};

TEST_F(LeaseRemainderTest, EachLineLessWhatItsTenantPaid)
{
    const struct {
        const char* euroSwitch;
        double due;
    } cases[] = {{"", 240.0}, {"01/01/2002", 184.4}}; // 10 of the former currency: 10 or 65,60
    for (const auto& c : cases) {
        kvb::SetEuroSwitchDate(QString::fromLatin1(c.euroSwitch));
        const qint32 tenant = 7, other = 8;
        const qint32 num = lease(tenant), neighbour = lease(other);
        const qint32 rent = call(num, 500), charges = call(num, 50);
        call(neighbour, 300);
        pay(tenant, rent, 200);
        pay(tenant, rent, 100);
        pay(tenant, charges, 10, 1);
        pay(other, charges, 40); // another account's entry on the line counts for nothing
        EXPECT_DOUBLE_EQ(kvb::LeaseRemainder(db, num, tenant), c.due) << c.euroSwitch;
        EXPECT_DOUBLE_EQ(kvb::LeaseRemainder(db, neighbour, other), 300) << c.euroSwitch;
        EXPECT_DOUBLE_EQ(kvb::StoreLeaseRemainder(db, num), c.due) << c.euroSwitch;
        platform::db::Recordset rs = db.OpenRecordset("SELECT TOTECH FROM BAIL WHERE NUM=?", 0, {num});
        EXPECT_DOUBLE_EQ(rs.Value("TOTECH").number(), c.due) << c.euroSwitch;
        rs.Close();
    }
    kvb::SetEuroSwitchDate(QString());
}

TEST_F(LeaseRemainderTest, ALeaseWithoutLinesOwesNothing)
{
    const qint32 num = lease(3);
    EXPECT_DOUBLE_EQ(kvb::StoreLeaseRemainder(db, num), 0);
    EXPECT_DOUBLE_EQ(kvb::StoreLeaseRemainder(db, 0), 0);
}

} // namespace
} // namespace kvbtest
