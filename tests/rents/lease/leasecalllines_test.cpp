// The call lines of a lease with what was paid on them and the tenant's excess, and the rules of a
// typed code.
#include "rents/lease/leasecalllines.h"

#include "tests/rents/rentleasefixture.h"
#include "tests/support/queryrows.h"

namespace kvbtest {
namespace {

class LeaseCallLinesTest : public RentLeaseTest {
protected:
    qint32 addCall(qint32 lease, const QString& code, double mt)
    {
        db.Execute("INSERT INTO APPELS (NUMBAIL, CODE, LIB, MT, ORIGINE) VALUES (?, ?, 'LIB', ?, 1)", {lease, code, mt});
        return lastNum("APPELS");
    }

    void pay(qint32 call, double mt, int dev = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMLF, DEV) VALUES (1, ?, 0, ?, ?, ?, ?)",
                   {QDate(2026, 6, 2), tenant, mt, call, dev});
    }
};

TEST_F(LeaseCallLinesTest, ExcessComesFirstAndPaymentsAreSummedPerLine)
{
    const qint32 lease = addLease({}, {lotA1});
    const qint32 rent = addCall(lease, "L06", 500);
    const qint32 charges = addCall(lease, "C06", 50);
    pay(rent, 200);
    pay(rent, 100);
    db.Execute("UPDATE CPT SET CREDIT=420, DEBIT=300 WHERE NUM=?", {tenant});
    double excess = 0;
    const QList<kvb::LeaseCallLine> lines = kvb::LoadCallLines(lease, tenant, &excess);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_DOUBLE_EQ(excess, 120);
    EXPECT_EQ(lines[0].lib, QStringLiteral("EXCÉDENT S/LOYER"));
    EXPECT_EQ(lines[0].recu, QStringLiteral("120,00"));
    EXPECT_EQ(lines[0].solde, QStringLiteral("-120,00"));
    EXPECT_EQ(lines[0].origine, kvb::ExcessLineOrigin);
    EXPECT_EQ(lines[1].num, rent);
    EXPECT_EQ(lines[1].recu, QStringLiteral("300,00"));
    EXPECT_EQ(lines[1].solde, QStringLiteral("200,00"));
    EXPECT_TRUE(lines[1].receipted);
    EXPECT_EQ(lines[2].num, charges);
    EXPECT_FALSE(lines[2].receipted);
    EXPECT_EQ(lines[2].recu, QString());
    EXPECT_DOUBLE_EQ(kvb::CallLinesTotal(lines), 130);
    // The lease keeps what remains due on its lines: the excess is the tenant's balance, which
    // the readers of TOTECH take off themselves.
    EXPECT_EQ(leaseField(lease, "TOTECH"), QStringLiteral("250"));
}

TEST_F(LeaseCallLinesTest, ReceiptsUnderDelayAreNotExcess)
{
    db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {tenant});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, PIECE, DEV) VALUES (2, ?, 0, ?, 100, 'R0000002', 0)",
               {QDate(2026, 6, 2), tenant});
    db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC, TOT) VALUES ('R0000002', ?, 100)", {tenant});
    EXPECT_DOUBLE_EQ(kvb::TenantExcess(tenant), 0);
}

TEST_F(LeaseCallLinesTest, TypedCodesAndAmounts)
{
    struct {
        const char* typed;
        const char* completed;
    } const months[] = {{"L*", "L06"}, {"L**", "L07"}, {"*", "*"}, {"07*", "07*"}, {"OM", "OM"}};
    for (const auto& c : months)
        EXPECT_EQ(kvb::CompleteCallMonth(QString::fromLatin1(c.typed), QStringLiteral("06"), QStringLiteral("07")),
                  QString::fromLatin1(c.completed));
    EXPECT_EQ(kvb::RegenerationMonth(QStringLiteral("07*")), 7);
    EXPECT_EQ(kvb::RegenerationMonth(QStringLiteral("13*")), 0);
    EXPECT_EQ(kvb::RegenerationMonth(QStringLiteral("L07")), 0);
    EXPECT_EQ(kvb::RegenerationDate(QStringLiteral("01/10/2026"), 7), QStringLiteral("01/07/2026"));
    EXPECT_EQ(kvb::RegenerationDate(QStringLiteral("01/03/2026"), 7), QStringLiteral("01/07/2025"));
    EXPECT_EQ(kvb::HouseholdWasteLabel(QStringLiteral("01/10/2026")), QStringLiteral("ORDURES MENAGERES 2026"));
    EXPECT_TRUE(kvb::IsCallCode(QStringLiteral("L06")));
    EXPECT_FALSE(kvb::IsCallCode(QStringLiteral("ZZZ")));
    QString amount = QStringLiteral("100000");
    EXPECT_FALSE(kvb::AcceptCallAmount(amount));
    amount = QStringLiteral("1234,5");
    EXPECT_TRUE(kvb::AcceptCallAmount(amount));
    EXPECT_EQ(amount, QStringLiteral("1 234,50"));
    amount = QStringLiteral("0,001");
    EXPECT_TRUE(kvb::AcceptCallAmount(amount));
    EXPECT_EQ(amount, QString());
}

} // namespace
} // namespace kvbtest
