#include "tests/platform/db/dbtestsupport.h"
#include "tests/platform/db/fulldisk.h"

#include "platform/db/values/daoerrors.h"
#include "platform/db/statements/nativestatement.h"
#include "platform/db/files/workspace.h"
#include "platform/vb/variant/error.h"

using platform::db::Workspace;

namespace {

class TransactionTest : public dbtest::DbTest {
protected:
    void TearDown() override
    {
        while (Workspace::Default().TransactionLevel() > 0)
            Workspace::Default().Rollback();
    }

    qint64 Count(Database& db, const QString& table = QStringLiteral("ECR"))
    {
        return db.OpenRecordset(table).RecordCount();
    }
};

TEST_F(TransactionTest, NestedLevelsCommitAndRollBackAsDao)
{
    Database db = CreateEntries();
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    AddEntry(db, 1, "411000", 1);
    ws.BeginTrans();
    AddEntry(db, 2, "411000", 1);
    ws.BeginTrans();
    AddEntry(db, 3, "411000", 1);
    ws.Rollback(); // the third level only
    EXPECT_EQ(Count(db), 2);
    ws.CommitTrans();
    EXPECT_EQ(ws.TransactionLevel(), 1);
    ws.Rollback(); // the outer level takes the committed inner level with it
    EXPECT_EQ(Count(db), 0);

    ws.BeginTrans();
    AddEntry(db, 4, "411000", 1);
    ws.CommitTrans();
    db.Close();
    Database reopened = Database::Open(Path("KVB.MDB"));
    EXPECT_EQ(Count(reopened), 1);
}

TEST_F(TransactionTest, LevelsAreLimitedAndMustBeBegun)
{
    Database db = CreateEntries();
    Workspace& ws = Workspace::Default();
    EXPECT_EQ(ErrorOf([&] { ws.CommitTrans(); }), 3034);
    EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 3034);
    for (int i = 0; i < 5; ++i)
        ws.BeginTrans();
    EXPECT_EQ(ErrorOf([&] { ws.BeginTrans(); }), 3003);
}

TEST_F(TransactionTest, SpansEveryOpenDatabase)
{
    Database first = CreateEntries("A.MDB");
    CreateEntries("B.MDB").Close();
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    AddEntry(first, 1, "411000", 1);
    Database second = Database::Open(Path("B.MDB")); // opened inside: joins at the current level
    AddEntry(second, 1, "411000", 1);
    ws.Rollback();
    EXPECT_EQ(Count(first), 0);
    EXPECT_EQ(Count(second), 0);
}

TEST_F(TransactionTest, HandlesOnOneFileShareTheTransaction)
{
    Database first = CreateEntries();
    Database second = Database::Open(Path("KVB.MDB"));
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    AddEntry(first, 1, "411000", 1);
    AddEntry(second, 2, "411000", 1); // no lock between the two handles of this process
    EXPECT_EQ(Count(first), 2);
    first.Close();
    ws.Rollback();
    EXPECT_EQ(Count(second), 0);
}

TEST_F(TransactionTest, RollbackDropsPendingEditsAndStructure)
{
    Database db = CreateEntries();
    AddEntry(db, 1, "411000", 1);
    Recordset rs = db.OpenRecordset("SELECT * FROM ECR");
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    db.Execute("ALTER TABLE ECR ADD COLUMN EXTRA LONG");
    rs.Edit();
    rs.SetValue("MT", 50.0);
    ws.Rollback();
    EXPECT_EQ(rs.EditMode(), db::dbEditNone);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3020);
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("SELECT EXTRA FROM ECR"); }), 3061);
    EXPECT_EQ(rs.Value("MT"), Variant(1.0));
}

// Inside a write transaction the definitions read once are kept, yet every change this connection
// makes to them is seen: a column added by Jet DDL, a table made by pass-through SQL, and a
// definition taken back with a rolled-back inner level.
TEST_F(TransactionTest, DefinitionsFollowTheConnectionsOwnChangesInsideATransaction)
{
    Database db = CreateEntries();
    AddEntry(db, 1, "411000", 1);
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    EXPECT_EQ(Count(db), 1);
    db.Execute("ALTER TABLE ECR ADD COLUMN EXTRA LONG");
    EXPECT_EQ(db.OpenRecordset("SELECT EXTRA FROM ECR").RecordCount(), 1);
    db.Execute("CREATE TABLE MADE (NUM INTEGER)", db::dbSQLPassThrough);
    EXPECT_EQ(Count(db, "MADE"), 0);
    ws.BeginTrans();
    db.Execute("ALTER TABLE ECR ADD COLUMN LATER LONG");
    EXPECT_EQ(db.OpenRecordset("SELECT LATER FROM ECR").RecordCount(), 1);
    ws.Rollback();
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("SELECT LATER FROM ECR"); }), 3061);
    EXPECT_EQ(db.OpenRecordset("SELECT EXTRA FROM ECR").RecordCount(), 1);
    ws.CommitTrans();
    EXPECT_EQ(db.OpenRecordset("SELECT EXTRA FROM ECR").RecordCount(), 1);
}

// Counters given inside a transaction: a rolled-back one is not given again, a committed run of
// them (longer than what is reserved at a time) is followed by the next number, with no gap.
TEST_F(TransactionTest, CountersGivenInATransactionAreKeptAfterRollbackAndFollowedAfterCommit)
{
    Database db = CreateEntries();
    Recordset rs = db.OpenRecordset("ECR", 0);
    const auto add = [&rs] {
        rs.AddNew();
        const int num = rs.Value("NUM").number();
        rs.SetValue("NOECR", 1);
        rs.Update();
        return num;
    };
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    EXPECT_EQ(add(), 1);
    EXPECT_EQ(add(), 2);
    ws.Rollback();
    EXPECT_EQ(add(), 3);
    ws.BeginTrans();
    for (int num = 4; num <= 1100; ++num)
        ASSERT_EQ(add(), num);
    ws.CommitTrans();
    EXPECT_EQ(add(), 1101);
}

// The disk fills in the middle of a posting of two levels, and the engine rolls the whole
// transaction back itself: the posting reads "Espace disque insuffisant", a commit tried past it
// fails the same way, the caller's rollbacks of both levels go through without another error,
// nothing of the posting is kept, and once there is space again the next posting is written.
TEST_F(TransactionTest, AFullDiskIsToldAsItHappenedAndTheNextPostingIsWrittenOnceSpaceIsBack)
{
    dbtest::FullDisk disk;
    Database db = CreateEntries();
    Workspace& ws = Workspace::Default();
    ws.BeginTrans();
    for (int noecr = 1; noecr <= 500; ++noecr)
        AddEntry(db, noecr, "411000", noecr, QString(70, QLatin1Char('X')));
    ws.CommitTrans();

    ws.BeginTrans();
    ws.BeginTrans();
    {
        // A memory short of pages, so the posting soon spills them into the file.
        db::NativeStatement spill(db, "PRAGMA cache_size=10");
        spill.Run();
    }
    disk.Fill();
    int error = 0;
    for (int noecr = 501; noecr <= 2000 && error == 0; ++noecr)
        error = ErrorOf([&] { AddEntry(db, noecr, "411000", 1, QString(70, QLatin1Char('Y'))); });
    EXPECT_EQ(error, db::jeterr::DiskFull);
    // Past the failure, the engine has rolled the whole transaction back: a commit cannot keep
    // anything and fails as the posting did.
    try {
        ws.CommitTrans();
        ADD_FAILURE() << "committed after the engine's rollback";
    } catch (const platform::Error& commit) {
        EXPECT_EQ(commit.number(), db::jeterr::DiskFull);
        EXPECT_EQ(commit.description(), QStringLiteral("Espace disque insuffisant."));
    }
    EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 0);
    EXPECT_EQ(ErrorOf([&] { ws.Rollback(); }), 0);
    EXPECT_EQ(ws.TransactionLevel(), 0);
    disk.Free();
    EXPECT_EQ(Count(db), 500);
    EXPECT_EQ(db.OpenRecordset("SELECT SUM(MT) AS S FROM ECR").Value("S").number(), 500 * 501 / 2);

    ws.BeginTrans();
    ws.BeginTrans();
    AddEntry(db, 600, "411000", 3);
    ws.CommitTrans();
    ws.CommitTrans();
    db.Close();
    Database reopened = Database::Open(Path("KVB.MDB"));
    EXPECT_EQ(Count(reopened), 501);
}

} // namespace
