/*
 * Compacts, checks and repairs a small entry database and verifies what comes out. Every test
 * starts from the same KVB.MDB, built and closed by the fixture. Compacting writes to a new file
 * and raises Jet error numbers when it cannot, whereas checking returns a report whose problems
 * are texts.
 */
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/files/compact.h"
#include "platform/db/recordset/field.h"
#include "platform/db/files/integrity.h"
#include "platform/db/tabledefs/tabledef.h"

#include <QFile>
#include <sqlite3.h>


namespace {

class CompactTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        // The handle is local, so the file is closed before a test compacts it; while it is open,
        // compacting raises 3045. Entries 7 to 10 are deleted, which leaves 6 as the highest
        // counter.
        Database db = CreateEntries();
        for (int i = 1; i <= 10; ++i)
            AddEntry(db, i, "411000", i);
        db.Execute("DELETE FROM ECR WHERE NOECR > 6");
    }
};

TEST_F(CompactTest, CopyKeepsRowsAndDefinitions)
{
    db::CompactDatabase(Path("KVB.MDB"), Path("COMPACT.MDB"));
    Database db = Database::Open(Path("COMPACT.MDB"));
    EXPECT_EQ(db.OpenRecordset("ECR").RecordCount(), 6);
    EXPECT_EQ(db.TableDefs()["ECR"].Fields()["CPT"].Size(), 8);
    EXPECT_EQ(db.TableDefs()["ECR"].Indexes()["NOECR"].Fields()[0].Name(), QStringLiteral("NOECR"));
    Recordset rs = db.OpenRecordset("ECR");
    rs.AddNew();
    EXPECT_EQ(rs.Value("NUM"), Variant(7)); // counters go on after the highest value kept
}

TEST_F(CompactTest, Refusals)
{
    EXPECT_EQ(ErrorOf([&] { db::CompactDatabase(Path("ABSENT.MDB"), Path("C.MDB")); }), 3024);
    CreateEntries("EXISTE.MDB").Close();
    EXPECT_EQ(ErrorOf([&] { db::CompactDatabase(Path("KVB.MDB"), Path("EXISTE.MDB")); }), 3204);
    Database open = Database::Open(Path("KVB.MDB"));
    EXPECT_EQ(ErrorOf([&] { db::CompactDatabase(Path("KVB.MDB"), Path("C.MDB")); }), 3045);
}

TEST_F(CompactTest, IntegrityCheckAndRepair)
{
    EXPECT_TRUE(db::CheckDatabase(Path("KVB.MDB")).ok);
    // An index lost outside the layer: the catalogue still lists it.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(Path("KVB.MDB")).constData(), &raw), SQLITE_OK);
    // The engine names an index after its table and its own name, here ECR__NOECR, while the
    // report uses the plain NOECR.
    ASSERT_EQ(sqlite3_exec(raw, "DROP INDEX ECR__NOECR", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    const db::IntegrityReport damaged = db::CheckDatabase(Path("KVB.MDB"));
    EXPECT_FALSE(damaged.ok);
    EXPECT_EQ(damaged.problems, QStringList({"L'index 'NOECR' de la table 'ECR' est absent."}));
    EXPECT_TRUE(db::RepairDatabase(Path("KVB.MDB")).ok);
    EXPECT_TRUE(db::CheckDatabase(Path("KVB.MDB")).ok);

    QFile file(Path("KVB.MDB"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Overwrites the start of the file header. The check is expected to report this as its single
    // problem, beginning with the error number, instead of raising it.
    file.write(QByteArray(64, 'x'));
    file.close();
    const db::IntegrityReport unreadable = db::CheckDatabase(Path("KVB.MDB"));
    EXPECT_FALSE(unreadable.ok);
    ASSERT_EQ(unreadable.problems.size(), 1);
    EXPECT_TRUE(unreadable.problems[0].startsWith("3343")) << unreadable.problems[0].toStdString();
}

} // namespace
