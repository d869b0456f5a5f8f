#include "schema/rebuild/rebuilddb.h"

#include "core/files/operations/filetext.h"
#include "core/records/year/maindb.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/paths/paths.h"
#include "schema/rebuild/rebuildblocking.h"
#include "tests/schema/ledgerfixture.h"

#include <QFile>

namespace {

class RebuildDbTest : public kvbtest::LedgerTest {
protected:
    void TearDown() override
    {
        kvb::SetBlockingErrorText(QString());
        LedgerTest::TearDown();
    }

    // The program lets go of the database before a rebuild.
    void CloseYear()
    {
        kvb::ForgetMainDb();
        db.Close();
    }
};

TEST_F(RebuildDbTest, ASoundDatabaseIsRebuiltTableByTable)
{
    const int account = AddAccount("41100000", "", 1, "", "CLIENTS");
    db.Execute("DELETE * FROM CPT WHERE NUM<?", {account}); // counters keep their values in the new file
    db.Execute("CREATE TABLE TDBEXPORT (NUM COUNTER, TEXTE TEXT(20))");
    db.Execute("INSERT INTO TDBEXPORT (TEXTE) VALUES ('X')");
    db.Execute("CREATE TABLE [MA TABLE] (NUM COUNTER, TEXTE TEXT(20))");
    db.Execute("INSERT INTO [MA TABLE] (TEXTE) VALUES ('X')");
    const int tables = db.TableDefs().Count();
    CloseYear();

    const QString copy = kvb::CompactRepairDB(path("data/KVB.MDB"), true);

    EXPECT_TRUE(QFile::exists(platform::MapPath(copy)));
    EXPECT_TRUE(kvb::BlockingErrorText().isEmpty());
    EXPECT_FALSE(QFile::exists(path("data/ERR BLOQUANTE.TXT")));
    EXPECT_FALSE(QFile::exists(path("data/db1.mdb")));
    db = platform::db::Database::Open(path("data/KVB.MDB"));
    EXPECT_EQ(db.TableDefs().Count(), tables - 1);
    EXPECT_EQ(Count("CPT"), 1);
    EXPECT_EQ(platform::CStr(Read("SELECT LIB FROM CPT WHERE NUM=?", "LIB", {account})), "CLIENTS");
    // A table whose name holds a space keeps its structure only.
    EXPECT_EQ(Count("[MA TABLE]"), 0);
    // The rebuilt file keeps the indexes: the entry table is still read by its key.
    EXPECT_TRUE(db.TableDefs()["ECR"].Indexes()["NUM"].Primary());
    db.Close();
}

TEST_F(RebuildDbTest, AFileThatNeverOpensIsKeptAndBlocksTheProgram)
{
    makeFile("data/BAD.MDB", "ceci n'est pas une base");

    kvb::CompactRepairDB(path("data/BAD.MDB"), false);

    EXPECT_EQ(fileBytes("data/BAD.MDB"), "ceci n'est pas une base");
    EXPECT_EQ(kvb::ReadFileText(path("data/ERR BLOQUANTE.TXT")),
              "RECONSTRUIRE " + path("data/BAD.MDB")
                  + "\r\n------------\r\nImpossible de reconstruire la base malgré CompactDatabase et RepairDatabase.");
}

} // namespace
