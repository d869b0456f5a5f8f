// Postings in other processes, as other workstations post: killed at random moments, or two at
// once on one data folder.
#include "core/workstation/posts/lockfile.h"
#include "entry/posting/comptabiliser.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/childprocess.h"

#include <QThread>
#include <gtest/gtest.h>
#include <random>

namespace {

using kvb::PostingGrid;

// Accepts all lines and drops all messages, since a child process has no user to answer.
class SilentWindow : public kvb::PostingWindow {
public:
    bool ValidLine(PostingGrid&, size_t) override { return true; }
    void ShowIncorrect(const QString&, const kvb::VerifControl&) override {}
    void FocusTypingJournal() override {}
    void ShowPostedEntries(const QString&) override {}
};

class PostingProcessesTest : public kvbtest::PostingDbTest {
protected:
    // A workstation posting entries of two lines, one after the other, on the year it opened; it
    // says '1' after the first.
    int postingWorkstation(int workstation, int entries, const kvbtest::ChildChannel* channel)
    {
        // The setting belongs to the child process, so two children can post under different
        // numbers.
        kvb::Workstation().WorkstationNo = workstation;
        SilentWindow window;
        for (int i = 0; i < entries; ++i) {
            PostingGrid grid;
            // Each grid asks for number 1, whatever the database holds; the posting itself gives
            // the number that is free at that moment.
            addSaleEntry(grid, 1, "10,00");
            kvb::PostingFlags flags;
            flags.enregistrementConfirmed = true;
            // Each workstation has its own draft file, otherwise two of them running at once would
            // overwrite each other's lines.
            if (kvb::Comptabiliser(grid, flags, window, path(QStringLiteral("work/Poste%1.TMP").arg(workstation)))
                != kvb::PostingOutcome::Posted)
                return 2;
            // Sent once the first entry is complete, so the parent does not kill a child that is
            // still opening the database.
            if (channel && i == 0)
                channel->send('1');
        }
        return 0;
    }

    // No entry is partial or unbalanced, and the account totals hold exactly the lines written.
    void expectWholeBooks()
    {
        // Typed entries here have two lines that cancel out, so a group with another count or a
        // sum away from zero is a broken entry. NOECR 0 is left out because centralisation lines
        // follow other rules.
        EXPECT_EQ(number("SELECT COUNT(*) FROM (SELECT NOECR FROM ECR WHERE NOECR<>0 GROUP BY NOECR "
                         "HAVING COUNT(*)<>2 OR Abs(SUM(MT))>0.001)"),
                  0);
        EXPECT_NEAR(balance(client), number("SELECT SUM(MT) FROM ECR WHERE NUMCPT=?", {client}), 0.001);
        EXPECT_NEAR(balance(fees), number("SELECT SUM(MT) FROM ECR WHERE NUMCPT=?", {fees}), 0.001);
        // Taking the lock proves that the killed process does not still hold it; releasing it
        // leaves it free for the next round.
        EXPECT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
        EXPECT_TRUE(kvb::UnlockRec(kvb::lockrec::Posting));
    }

};

TEST_F(PostingProcessesTest, APostingKilledAtAnyMomentLeavesNoPartialEntryNorStuckLock)
{
    kvbtest::DatabaseCounterServices counters;
    kvb::InstallWorkstationServices(&counters);
    // The fixed seed repeats the same delays from run to run, though the instant of the kill still
    // depends on scheduling.
    std::mt19937 random(19);
    std::uniform_int_distribution<int> delay(0, 40);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        // The connection is closed before the fork and opened again on each side, because parent
        // and child must not share one.
        closeForFork();
        {
            kvbtest::ChildProcess post(
                [this](const kvbtest::ChildChannel& channel) {
                    reopen();
                    return postingWorkstation(5, 1000, &channel);
                });
            ASSERT_TRUE(post.started());
            // Waits for the first entry, so that the delay starts while the child is busy with
            // later ones.
            ASSERT_EQ(post.channel().receive(), '1');
            QThread::msleep(delay(random));
        } // killed with SIGKILL here
        reopen();
        expectWholeBooks();
    }
    // One sure entry of two lines per round makes 100 lines in 50 rounds; more than that shows
    // that some children were killed further on in their work.
    EXPECT_GT(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0"), 100);
}

TEST_F(PostingProcessesTest, TwoWorkstationsPostingAtOnceGetDistinctNumbers)
{
    kvbtest::DatabaseCounterServices counters;
    kvb::InstallWorkstationServices(&counters);
    // Workstations 5 and 6, or whichever numbers runTwo adds, post 15 entries each; two zeros mean
    // that no posting was refused or failed.
    EXPECT_EQ(forkedYear.runTwo([this](int workstation) { return postingWorkstation(5 + workstation, 15, nullptr); }),
              (std::array<int, 2>{0, 0}));
    // Thirty distinct numbers with 30 as the highest leave neither a duplicate nor a gap, which
    // would show up if both read the same last number.
    EXPECT_EQ(number("SELECT COUNT(*) FROM (SELECT DISTINCT NOECR FROM ECR WHERE NOECR<>0)"), 30);
    EXPECT_EQ(number("SELECT MAX(NOECR) FROM ECR"), 30);
    // 30 entries of 10,00 give 300, so no update of the client's total was lost between the two
    // processes.
    EXPECT_DOUBLE_EQ(balance(client), 300);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND CENTRALISE=FALSE"), 0);
    EXPECT_DOUBLE_EQ(balance(clientsCollective), 300);
    expectWholeBooks();
}

} // namespace
