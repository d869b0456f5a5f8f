/*
 * Posts raw lines to ECR, runs the centralisation and reads back what it wrote. Lines not yet
 * centralised are summed by month and side into lines with NOECR 0, one set on the collective
 * account and the opposite set on the sales account. The run also updates the totals in CPT and
 * SLDCENTRA and stamps running totals on the lines it took. State stays in the database between
 * runs, so several tests call Centraliser again to see what a later run adds. Dates between #
 * signs are month first: #03/01/2026# is 1 March.
 */
#include "core/records/declarations/dapdata.h"
#include "entry/centralisation/centraliser.h"
#include "platform/db/files/workspace.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

using platform::Variant;

class CentraliserTest : public kvbtest::PostingDbTest {
protected:
    // Inserts the line directly with CENTRALISE at FALSE, which is what makes the next run pick it
    // up. No account total is touched here. A positive mt is a credit and a negative one a debit;
    // avance is a Variant so that a test can pass Null.
    void post(int noecr, qint32 numCpt, double mt, const QDate& date, int journal = 70, const QString& label = "LIGNE",
              const Variant& avance = 0)
    {
        db.Execute("INSERT INTO ECR (NOECR, AVANCE, NUMCPT, NUMJRL, [DATE], LIBELLE, MT, CENTRALISE) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, FALSE)",
                   {noecr, avance, numCpt, journal, date, label, mt});
    }
};

// The two clients share a collective account, yet 100 and -40 are not netted to 60: each side
// keeps its own line. With the opposite lines on sales, that makes four for March.
TEST_F(CentraliserTest, CollectiveAndJournalLinesPerMonthAndSide)
{
    post(1, client, 100, QDate(2026, 3, 5));
    post(2, client2, -40, QDate(2026, 3, 9));
    kvb::Centraliser();

    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND MT>=0", {clientsCollective}), 100);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND MT<0", {clientsCollective}), -40);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND MT<0", {sales}), -100);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND MT>=0", {sales}), 40);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=0 AND [DATE]=#03/01/2026#"), 4);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {clientsCollective}), 100);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT FROM CPT WHERE NUM=?", {clientsCollective}), 40);
    // Running totals of the journal on its lines, and of the collective's lines.
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT_JNL FROM ECR WHERE NOECR=2"), 40);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT_JNL FROM ECR WHERE NOECR=2"), 100);
    EXPECT_DOUBLE_EQ(number("SELECT MAX(CREDIT_CPT) FROM ECR WHERE NOECR=0 AND NUMCPT=?", {clientsCollective}), 100);
}

// Marking a line centralised saves it with the entry-table hooks: a transfer line left by a
// posting that had not run them marks the analytic extraction out of date.
TEST_F(CentraliserTest, ATransferLineMarksTheAnalyticExtractionOutOfDate)
{
    markAnalyticExtractionUpToDate();
    post(1, client, 100, QDate(2026, 3, 5));
    kvb::Centraliser();
    EXPECT_EQ(kvb::GetDapData("EXTRAIT_ANA"), "1");
    // The first run has shown that an ordinary line leaves the mark at 1, so the change to 0 comes
    // from this second line and its piece E.
    post(2, client, -100, QDate(2026, 3, 5));
    db.Execute("UPDATE ECR SET PIECE='E' WHERE NOECR=2");
    kvb::Centraliser();
    EXPECT_EQ(kvb::GetDapData("EXTRAIT_ANA"), "0");
}

TEST_F(CentraliserTest, EachLineCountsOnce)
{
    post(1, client, 100, QDate(2026, 3, 5));
    kvb::Centraliser();
    // This run finds nothing new and must change nothing; counting entry 1 again would give 200.
    kvb::Centraliser();
    post(2, client, 25, QDate(2026, 3, 6));
    kvb::Centraliser();
    // The later 25 is added to the existing March line, 100 + 25 = 125, and SLDCENTRA keeps a
    // single row for the client. The running total on entry 2 starts from the 100 of the earlier
    // run.
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=?", {clientsCollective}), 125);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {clientsCollective}), 125);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM SLDCENTRA WHERE NUMCPT=?", {client}), 125);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT_CPT FROM ECR WHERE NOECR=2"), 125);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SLDCENTRA WHERE NUMCPT=?", {client}), 1);
}

// Lines are taken in entry order whatever order they were written in, a line without an advance
// mark with them; an advance line waits for its posting, out of every total.
TEST_F(CentraliserTest, EntryOrderAcrossDaysAndAccountsAdvanceLinesLeftAside)
{
    // Entry 2 is written before entry 1 on purpose. Taken in writing order, the running totals
    // would be 30 then 130; in entry order they are 100 then 130.
    post(2, client, 30, QDate(2026, 3, 6));
    post(1, client, 100, QDate(2026, 3, 5));
    post(3, client2, -20, QDate(2026, 4, 2), 70, "LIGNE", Variant::Null());
    post(4, client, 500, QDate(2026, 3, 7), 70, "AVANCE", 9);
    kvb::Centraliser();

    EXPECT_DOUBLE_EQ(number("SELECT CREDIT_CPT FROM ECR WHERE NOECR=1"), 100);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT_CPT FROM ECR WHERE NOECR=2"), 130);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT_JNL FROM ECR WHERE NOECR=2"), 130);
    EXPECT_DOUBLE_EQ(number("SELECT DEBIT_JNL FROM ECR WHERE NOECR=3"), 20);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM SLDCENTRA WHERE NUMCPT=?", {client}), 130);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND [DATE]=#03/01/2026#", {clientsCollective}), 130);
    EXPECT_DOUBLE_EQ(number("SELECT MT FROM ECR WHERE NOECR=0 AND NUMCPT=? AND [DATE]=#04/01/2026#", {clientsCollective}), -20);
    EXPECT_DOUBLE_EQ(number("SELECT CREDIT FROM CPT WHERE NUM=?", {clientsCollective}), 130);
    // Entry 4 is the one line left, with no running total stamped on it. Had its 500 been counted,
    // the client would stand at 630 instead of 130.
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE CENTRALISE=FALSE"), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=4 AND CENTRALISE=FALSE AND CREDIT_CPT IS NULL"), 1);
}

// The line of 20 January falls before the reopening on 15 February, so its centralised line is
// dated 1 February, not 1 January.
TEST_F(CentraliserTest, BeforeTheReopeningDateTheReopeningMonth)
{
    kvb::WritePref(kvb::Pref::DateReouvertureExercice, "15/02/2026");
    post(1, client, 10, QDate(2026, 1, 20));
    kvb::Centraliser();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR WHERE NOECR=0 AND NUMCPT=? AND [DATE]=#02/01/2026#", {clientsCollective}), 1);
}

// A movement of 10 reopens the first closed account, while a line of zero leaves the second closed
// with its last movement still at 2 January. For the client, the date comes from the label:
// R*02/03/2026 is read day first as 2 March and wins over the line's own date, 7 March.
TEST_F(CentraliserTest, ClosedAccountsAndLastMovement)
{
    const qint32 closedOpen = addAccount("4110", "000200", "SOLDE");
    const qint32 closedZero = addAccount("4110", "000201", "NUL");
    db.Execute("UPDATE CPT SET CLOSAISIE=1, CREDIT=10 WHERE NUM=?", {closedOpen});
    db.Execute("UPDATE CPT SET CLOSAISIE=1, DERNMVT=#01/02/2026# WHERE NUM=?", {closedZero});
    post(1, closedOpen, 10, QDate(2026, 3, 5));
    post(2, closedZero, 0, QDate(2026, 3, 6));
    post(3, client, 5, QDate(2026, 3, 7), 70, "R*02/03/2026 REMISE");
    kvb::Centraliser();
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {closedOpen}), 0);
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {closedZero}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE NUM=? AND DERNMVT=#01/02/2026#", {closedZero}), 1);
    EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE NUM=? AND DERNMVT=#03/02/2026#", {client}), 1);
}

TEST_F(CentraliserTest, TheBackupCheckFollowsOnlyACommittedCentralisation)
{
    int checks = 0;
    kvb::InstallAfterCentralisation([&checks] { ++checks; });
    post(1, client, 100, QDate(2026, 3, 5));
    kvb::Centraliser();
    EXPECT_EQ(checks, 1);

    // Inside a caller's transaction the books are not yet committed: no copy of them.
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    // The count stays at 1 even after CommitTrans: the check is skipped for this run, not put off
    // until the caller commits.
    workspace.BeginTrans();
    post(2, client, 50, QDate(2026, 3, 6));
    kvb::Centraliser();
    workspace.CommitTrans();
    EXPECT_EQ(checks, 1);
    // The callback holds a reference to the local checks, so it must be removed before the test
    // ends; a later centralisation would otherwise write to a variable that is gone.
    kvb::InstallAfterCentralisation(nullptr);
}

} // namespace
