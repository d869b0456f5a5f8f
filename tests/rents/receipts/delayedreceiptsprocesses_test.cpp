// The remittance of receipts with a delay in another process, killed at random moments: every
// receipt is either wholly posted and gone, or untouched and still waiting; the accounts' totals
// equal their lines and the posting lock is free.
#include "core/files/progress/progresswindow.h"
#include "core/workstation/posts/lockfile.h"
#include "core/workstation/posts/workstation.h"
#include "rents/receipts/delayedreceipts.h"
#include "tests/rents/receipts/delayedreceiptsfixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/forkedworkstations.h"

#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace {

// Says '1' to the parent once the run has begun.
class DelayedStartSignal : public kvb::ProgressWindow {
public:
    explicit DelayedStartSignal(const kvbtest::ChildChannel& channel) : channel_(channel) {}
    void Show(const QString&) override {}
    void SetText(const QString&) override
    {
        if (!sent_)
            channel_.send('1');
        sent_ = true;
    }
    void Unload() override {}

private:
    const kvbtest::ChildChannel& channel_;
    bool sent_ = false;
};

class DelayedReceiptsProcessesTest : public kvbtest::DelayedReceiptsTest {
protected:
    int count(const QString& sql) { return kvbtest::QueryRows(db, sql).value(0).toInt(); }

    // A receipt wholly posted writes ten lines and one invoice, and leaves the list.
    void expectWholeReceipts(int added)
    {
        const int gone = added - count("SELECT COUNT(*) FROM RECUDELAI");
        EXPECT_EQ(count("SELECT COUNT(*) FROM ECR WHERE NOECR>5 AND NUMJRL IN (41, 70) AND NUMCPT IN (SELECT NUM FROM CPT WHERE "
                        "CLASSE IN ('4111','4112') OR NCPT IN ('70610000','44571000','64500000','43100000'))"),
                  10 * gone);
        EXPECT_EQ(count("SELECT COUNT(*) FROM FACTMP"), gone);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TAXE"), gone);
        EXPECT_TRUE(unbalancedTotals().isEmpty()) << unbalancedTotals().join(",").toStdString();
        EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting, true)) << "no lock held";
        EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting, true));
    }

    kvbtest::ForkedYear forkedYear{db};
};

TEST_F(DelayedReceiptsProcessesTest, ARunKilledAtAnyMomentLeavesEveryReceiptWhole)
{
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delay(0, 25);
    int added = 1;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 15; ++i, ++added)
            addReceipt({{"L06", "LOYER JUIN", 750}, {"C06", "CHARGES JUIN", 50}, {"FR06", "FRAIS DE RELANCE", 10}}, 5,
                       QStringLiteral("R%1").arg(added + 1, 6, 10, QChar(u'0')).toLatin1().constData());
        forkedYear.close();
        {
            kvbtest::ChildProcess run([this](const kvbtest::ChildChannel& channel) {
                forkedYear.reopen();
                kvb::Workstation().WorkstationNo = 7;
                DelayedStartSignal signal(channel);
                kvb::InstallProgressWindow(&signal);
                kvb::TraiteRecuDelai(true);
                return 0;
            });
            ASSERT_TRUE(run.started());
            ASSERT_EQ(run.channel().receive(), '1');
            QThread::msleep(delay(random));
        } // killed with SIGKILL here, or already ended
        forkedYear.reopen();
        expectWholeReceipts(added);
    }
    // A last run to its end remits everything left.
    kvb::TraiteRecuDelai(false);
    EXPECT_EQ(count("SELECT COUNT(*) FROM RECUDELAI"), 0);
    expectWholeReceipts(added);
}

} // namespace
