// Lines a posting committed but never centralised, centralised at the next opening.
#include "core/workstation/posts/lockfile.h"
#include "entry/centralisation/leftlines.h"
#include "entry/posting/saveecr.h"
#include "tests/entry/imports/importfixture.h"
#include "tests/entry/postingdbfixture.h"
#include "tests/support/childprocess.h"

#include <QThread>
#include <gtest/gtest.h>

namespace {

// Runs a second process that commits a posting and is killed before its lines are centralised,
// then has the surviving process finish the work with CentraliseLeftLines. Both processes use the
// same database, so a fault set by the parent stops the child, and a byte sent over the channel
// tells the parent that the commit is done. The second test needs no crash: it inserts a waiting
// line by hand and shows that the posting lock decides whether such lines are touched.
class LeftLinesTest : public kvbtest::PostingDbTest {
protected:
    // Another workstation posts an entry and is killed once it is committed, before its
    // centralisation (which a fault holds back) has been done.
    void postAndKillBeforeCentralisation()
    {
        // Set before the database is closed for the fork, so that the child finds the fault in
        // place when it reopens it.
        kvbtest::InjectFault(db, "BEFORE UPDATE OF CENTRALISE ON ECR");
        closeForFork();
        {
            kvbtest::ChildProcess post([&](const kvbtest::ChildChannel& channel) {
                kvbtest::DatabaseCounterServices counters;
                kvb::InstallWorkstationServices(&counters);
                reopen();
                if (!kvb::LockRec(kvb::lockrec::Posting))
                    return 2;
                kvb::PostingGrid grid;
                addSaleEntry(grid, 1, "10,00");
                if (!kvb::SaveEcr(grid).centralisationFailed)
                    return 3;
                channel.send('1');
                // Keeps the child alive, its posting lock never released by its own code, until
                // the parent leaves the block and kills it.
                QThread::sleep(60);
                return 0;
            });
            ASSERT_TRUE(post.started());
            ASSERT_EQ(post.channel().receive(), '1');
        } // killed with SIGKILL here
        reopen();
        kvbtest::DropFault(db);
    }

    double uncentralised() { return number("SELECT COUNT(*) FROM ECR WHERE NOECR<>0 AND CENTRALISE=FALSE"); }
};

TEST_F(LeftLinesTest, APostingKilledBeforeItsCentralisationIsCentralisedAtTheNextOpening)
{
    postAndKillBeforeCentralisation();
    ASSERT_EQ(uncentralised(), 2);
    EXPECT_DOUBLE_EQ(balance(clientsCollective), 0);

    EXPECT_TRUE(kvb::CentraliseLeftLines());
    EXPECT_EQ(uncentralised(), 0);
    EXPECT_DOUBLE_EQ(balance(clientsCollective), balance(client));
    EXPECT_DOUBLE_EQ(balance(client), 10);
    // CentraliseLeftLines must not keep the posting lock once it is done, or the next posting
    // would be refused.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    EXPECT_FALSE(kvb::CentraliseLeftLines()) << "nothing waits any more";
}

TEST_F(LeftLinesTest, LinesAreLeftToTheWorkstationThatIsPosting)
{
    db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, CENTRALISE) "
               "VALUES (1, 0, ?, ?, #03/16/2026#, 'LIGNE', 10, FALSE)",
               {client, sales});
    // The lock taken here plays the part of the other workstation; with it held the call returns
    // false and the line stays waiting.
    ASSERT_TRUE(kvb::LockRec(kvb::lockrec::Posting));
    EXPECT_FALSE(kvb::CentraliseLeftLines());
    kvb::UnlockRec(kvb::lockrec::Posting);
    EXPECT_EQ(uncentralised(), 1);
    EXPECT_TRUE(kvb::CentraliseLeftLines());
    EXPECT_EQ(uncentralised(), 0);
}

} // namespace
