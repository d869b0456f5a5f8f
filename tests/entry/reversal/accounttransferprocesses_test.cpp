// The account transfer in another process, as another workstation runs it, killed at random
// moments: the books are found as before the transfer or as after it, never in between.
#include "core/workstation/posts/lockfile.h"
#include "entry/reversal/accounttransfer.h"
#include "platform/db/statements/transaction.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/childprocess.h"

#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int kEntries = 150;

class AccountTransferProcessesTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        // Balanced entries of two lines: the client credited, the fees debited.
        platform::db::RunInTransaction([this] {
            for (int noecr = 1; noecr <= kEntries; ++noecr) {
                for (const auto& [num, mt] : {std::pair{client, 10.0 + noecr}, std::pair{fees, -10.0 - noecr}}) {
                    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV, CENTRALISE) "
                               "VALUES (?, ?, 0, ?, ?, ?, 'HONORAIRES', 0, FALSE)",
                               {noecr, QDate(2026, 3, 2), num, sales, mt});
                    db.Execute(mt < 0 ? "UPDATE CPT SET DEBIT=DEBIT+? WHERE NUM=?"
                                      : "UPDATE CPT SET CREDIT=CREDIT+? WHERE NUM=?",
                               {std::abs(mt), num});
                }
            }
        });
        db.Execute("INSERT INTO CPTINTERV (NUMCPT) VALUES (?)", {client});
        clientBalance = balance(client);
    }

    // The client's open account, moved again and again as the dialog moves it: under the posting
    // lock; it says '1' after the first transfer.
    int transferringWorkstation(const kvbtest::ChildChannel& channel)
    {
        kvbtest::DatabaseCounterServices counters;
        kvb::InstallWorkstationServices(&counters);
        reopen();
        kvb::Workstation().WorkstationNo = 5;
        for (int i = 0;; ++i) {
            if (!kvb::LockRec(kvb::lockrec::Posting))
                return 2;
            if (kvb::ContrepasseCompte(openAccount(), "DUPONT BIS") == 0)
                return 3;
            kvb::UnlockRec(kvb::lockrec::Posting);
            if (i == 0)
                channel.send('1');
        }
    }

    qint32 openAccount()
    {
        return qint32(number("SELECT NUM FROM CPT WHERE CLASSE='4110' AND LIB IN ('DUPONT', 'DUPONT BIS') AND (CLOSAISIE=0 OR CLOSAISIE IS NULL)"));
    }

    // One open account holds the client's balance and links; every account's totals are its
    // lines; every entry balances; every line is centralised; the lock is free.
    void expectWholeTransfer()
    {
        EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE CLASSE='4110' AND LIB IN ('DUPONT', 'DUPONT BIS') AND (CLOSAISIE=0 OR CLOSAISIE IS NULL)"), 1);
        const qint32 open = openAccount();
        EXPECT_NEAR(balance(open), clientBalance, 0.001);
        EXPECT_EQ(number("SELECT NUMCPT FROM CPTINTERV"), open);
        platform::db::Recordset accounts = db.OpenRecordset("SELECT NUM FROM CPT WHERE CLASSE='4110'");
        for (; !accounts.Eof(); accounts.MoveNext()) {
            const qint32 num = qint32(accounts.Value(0).number());
            EXPECT_NEAR(balance(num), number("SELECT SUM(MT) FROM ECR WHERE NUMCPT=?", {num}), 0.001) << num;
        }
        accounts.Close();
        EXPECT_EQ(number("SELECT COUNT(*) FROM (SELECT NOECR FROM ECR WHERE NOECR<>0 GROUP BY NOECR "
                         "HAVING Abs(SUM(MT))>0.001)"),
                  0);
        EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND CENTRALISE=FALSE"), 0);
        EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
        EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting));
    }

    double clientBalance = 0;
};

TEST_F(AccountTransferProcessesTest, ATransferKilledAtAnyMomentLeavesNoHalfMovedAccountNorStuckLock)
{
    kvbtest::DatabaseCounterServices counters;
    kvb::InstallWorkstationServices(&counters);
    std::mt19937 random(48);
    std::uniform_int_distribution<int> delay(0, 60);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        closeForFork();
        {
            kvbtest::ChildProcess transfer(
                [this](const kvbtest::ChildChannel& channel) { return transferringWorkstation(channel); });
            ASSERT_TRUE(transfer.started());
            ASSERT_EQ(transfer.channel().receive(), '1');
            QThread::msleep(delay(random));
        } // killed with SIGKILL here
        reopen();
        expectWholeTransfer();
    }
    EXPECT_GT(number("SELECT COUNT(*) FROM CPT WHERE CLASSE='4110' AND CLOSAISIE=1"), 50);
}

} // namespace
