#include "accounts/entries/cashingdelay.h"
#include "core/amounts/amounts.h"
#include "core/settings/globalsettings.h"
#include "tests/accounts/accountsdbfixture.h"

#include <gtest/gtest.h>

namespace {

class CashingDelayTest : public kvbtest::AccountsDbTest {
protected:
    void receipt(qint32 account, const char* piece, double mt, const platform::Variant& dev, qint32 delayedFor)
    {
        db.Execute("INSERT INTO ECR (NOECR, NUMCPT, PIECE, MT, DEV, AVANCE) VALUES (1, ?, ?, ?, ?, 0)",
                   {account, QString::fromLatin1(piece), mt, dev});
        if (delayedFor)
            db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC) VALUES (?, ?)", {QString::fromLatin1(piece), delayedFor});
    }
};

// Only the tenant's own receipts under delay count: those in the other currency at the counter-value
// rate, and those in the books' currency whether their currency is 0 or not given.
TEST_F(CashingDelayTest, TheTenantsReceiptsUnderDelayAreAddedInTheBooksCurrency)
{
    const qint32 tenant = 7;
    receipt(tenant, "R1", 100, 0, tenant);
    receipt(tenant, "R2", 10, 1, tenant);
    receipt(tenant, "R3", 50, platform::Variant::Null(), tenant);
    receipt(tenant, "R4", 999, 0, 0);       // cashed: not under delay
    receipt(tenant, "R5", 888, 0, 8);       // under delay for another tenant
    receipt(9, "R6", 777, 0, tenant);       // another account's line

    const double other = kvb::ParseMt(kvb::FormatNum(10 * kvb::Settings().CounterValueRate, kvb::AmountFormat()));
    EXPECT_DOUBLE_EQ(kvb::TenantReceiptsOnDelay(db, tenant), other + 150);
    EXPECT_DOUBLE_EQ(kvb::TenantReceiptsOnDelay(db, 8), 0.0);
}

// Receipts still to print all carry the piece "R": two of them under delay count each of the
// tenant's lines once, and every tenant's sum read at once is the one read alone.
TEST_F(CashingDelayTest, ReceiptsSharingAPieceCountEachLineOnce)
{
    const qint32 tenant = 7;
    receipt(tenant, "R", 100, 0, tenant);
    receipt(tenant, "R", 40, 0, tenant);
    receipt(8, "R8", 25, 0, 8);

    EXPECT_DOUBLE_EQ(kvb::TenantReceiptsOnDelay(db, tenant), 140.0);
    const QHash<qint32, double> all = kvb::AllTenantsReceiptsOnDelay(db);
    EXPECT_EQ(all, (QHash<qint32, double>{{tenant, 140.0}, {8, 25.0}}));
}

} // namespace
