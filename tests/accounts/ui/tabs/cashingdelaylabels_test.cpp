#include "accounts/ui/tabs/cptentriestab.h"
#include "accounts/ui/account/fcpt.h"
#include "core/amounts/amounts.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"

#include <gtest/gtest.h>

namespace {

class ReceiptsOnDelayLabels : public kvbtest::EachClassWindowsTest {
protected:
    void addEachClassExtras() override
    {
        for (const char* classe : {"4111", "4112"}) {
            const QString piece = QStringLiteral("R") + QLatin1String(classe);
            db.Execute("INSERT INTO ECR (NOECR, NUMCPT, PIECE, MT, DEV, AVANCE) VALUES (1, ?, ?, 120.5, 0, 0)",
                       {accountOf.at(classe), piece});
            db.Execute("INSERT INTO RECUDELAI (PIECE, NUMLOC) VALUES (?, ?)", {piece, accountOf.at(classe)});
        }
    }
};

// Only a tenant's window says how much of its receipts still waits for the cashing delay.
TEST_F(ReceiptsOnDelayLabels, ATenantsHistoryShowsItsReceiptsUnderDelay)
{
    const kvb::CptEntriesTab& tenant = *open("4111").Historique;
    EXPECT_FALSE(tenant.Label9->isHidden());
    EXPECT_FALSE(tenant.Label12->isHidden());
    EXPECT_EQ(tenant.Label9->text(), u' ' + kvb::FormatNum(120.5, kvb::AmountFormat()));

    const kvb::CptEntriesTab& owner = *open("4112").Historique;
    EXPECT_TRUE(owner.Label9->isHidden());
    EXPECT_TRUE(owner.Label12->isHidden());
}

} // namespace
