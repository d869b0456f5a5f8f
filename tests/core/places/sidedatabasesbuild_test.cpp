/*
 * Covers how the side databases come to exist and get opened. The first suite builds the real ones
 * once in an empty folder and runs the lookups on them; the second calls OpenSideDatabases on
 * trees where the files are present, shipped with the program, or unreadable. A file already in
 * the data folder is used or left alone, never overwritten. The databases and the program folders
 * are program-wide state, so both suites put them back to empty.
 */
#include "core/places/birthcommune.h"
#include "core/places/postcodelookup.h"
#include "core/places/sidedatabases.h"
#include "core/places/sidedatabasesbuild.h"
#include "tests/support/temptree.h"

#include "platform/db/files/database.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Real communes from the data built into the program, as the start-up builds them in an empty
// data folder. They are built once for the whole program: filling them is the slow part, and
// every test here only reads.
class SideDatabasesBuildTest : public ::testing::Test {
protected:
    // Points the data folder at an empty directory just long enough for OpenSideDatabases to build
    // and open both files. The handles are then kept in statics, as the program-wide ones may be
    // changed by a test.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        platform::ProgramFolders::setData(folder->path());
        kvb::OpenSideDatabases();
        platform::ProgramFolders::setData(QString());
        cp = kvb::PostcodeDb();
        births = kvb::CommuNaissDb();
    }

    static void TearDownTestSuite()
    {
        kvb::SetPostcodeDb({});
        kvb::SetCommuNaissDb({});
        // The files are closed and the static handles emptied before the directory that holds them
        // is deleted.
        for (platform::db::Database* db : {&cp, &births}) {
            if (!db->isNothing())
                db->Close();
            *db = {};
        }
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        // A build that failed stops each test here, as a fatal failure in SetUp skips the test
        // body.
        ASSERT_FALSE(cp.isNothing());
        ASSERT_FALSE(births.isNothing());
        ASSERT_TRUE(QFile::exists(folder->filePath(QStringLiteral("CP.MDB"))));
        ASSERT_TRUE(QFile::exists(folder->filePath(QStringLiteral("Anx/CommuNaiss.MDB"))));
        // Installed again for each test, whatever the one before left.
        kvb::SetPostcodeDb(cp);
        kvb::SetCommuNaissDb(births);
    }

    static int Count(platform::db::Database db, const QString& table)
    {
        platform::db::Recordset rs = db.OpenRecordset("SELECT COUNT(*) AS N FROM " + table, platform::db::dbOpenSnapshot);
        return platform::CLng(rs.Value(u"N"));
    }

    // Static because GoogleTest makes a new fixture object for each test, while these must last
    // for the whole suite.
    static inline QTemporaryDir* folder = nullptr;
    static inline platform::db::Database cp;
    static inline platform::db::Database births;
};

TEST_F(SideDatabasesBuildTest, EveryCommuneOfTheDataIsLoaded)
{
    // Lower bounds leave room for the data to change a little, yet would show a load cut short.
    EXPECT_GT(Count(cp, QStringLiteral("INSEE")), 35000);
    // The table of countries is created but gets no rows from the built-in data.
    EXPECT_EQ(Count(cp, QStringLiteral("PAYS")), 0);
    EXPECT_GT(Count(births, QStringLiteral("COMMUNAISS")), 37000);
}

TEST_F(SideDatabasesBuildTest, PostcodesOfRealTownsGiveTheirCommunes)
{
    // Each Paris district has a postcode and a code of its own, so plain PARIS with 75008 gives
    // 75108.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("75008"), QStringLiteral("PARIS")), QStringLiteral("75108"));
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("75008"), QStringLiteral("PARIS")), QStringLiteral("PARIS"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13001"), QStringLiteral("MARSEILLE")), QStringLiteral("13201"));
    EXPECT_EQ(kvb::GetBureauDistrib(QStringLiteral("13001"), QString()), QStringLiteral("MARSEILLE"));
    // 20000 also serves Lecci: the name chooses.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("20000"), QStringLiteral("AJACCIO")), QStringLiteral("2A004"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("20000"), QStringLiteral("LECCI")), QStringLiteral("2A139"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("20200"), QStringLiteral("Bastia")), QStringLiteral("2B033"));
    // Names are stored hyphenated, as the postal base writes them.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13100"), QStringLiteral("AIX EN PROVENCE")), QStringLiteral("13001"));
    // 13100 serves several communes, so an unknown name gets no answer.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("13100"), QStringLiteral("ATLANTIDE")), QString());
}

TEST_F(SideDatabasesBuildTest, BirthCommunesAreFoundByNameAndDepartment)
{
    QString commune = QStringLiteral("AJACCIO");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2A"), commune), QStringLiteral("2A004"));
    commune = QStringLiteral("BASTIA");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2B"), commune), QStringLiteral("2B033"));
    // Set again before each call, because the lookup may rewrite the text it is given.
    commune = QStringLiteral("BASTIA");
    // An empty department searches the whole country.
    EXPECT_EQ(kvb::GetCommuNaissInsee(QString(), commune), QStringLiteral("2B033"));
    commune = QStringLiteral("PARIS 08");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("75"), commune), QStringLiteral("75108"));
    commune = QStringLiteral("ST-MALO");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("35"), commune), QStringLiteral("35288"));
    EXPECT_EQ(commune, QStringLiteral("SAINT MALO"));
}

TEST_F(SideDatabasesBuildTest, AnExistingFileIsNeverReplaced)
{
    // Both files exist since the suite was set up, so the builders must answer false; the count
    // below shows that the communes are still there.
    EXPECT_FALSE(kvb::BuildPostcodeDb(folder->filePath(QStringLiteral("CP.MDB"))));
    EXPECT_FALSE(kvb::BuildCommuNaissDb(folder->filePath(QStringLiteral("Anx/CommuNaiss.MDB"))));
    EXPECT_GT(Count(cp, QStringLiteral("INSEE")), 35000);
}

class OpenSideDatabasesTest : public kvbtest::TempTreeTest {
protected:
    // Here the databases are opened by the program and not by the fixture, so they are fetched
    // back from it to be closed before the tree is removed. One that was not opened is an empty
    // handle, hence isNothing() before IsOpen().
    void TearDown() override
    {
        for (platform::db::Database db : {kvb::PostcodeDb(), kvb::CommuNaissDb(), kvb::ReferenceDb()}) {
            if (!db.isNothing() && db.IsOpen())
                db.Close();
        }
        kvb::SetPostcodeDb({});
        kvb::SetCommuNaissDb({});
        kvb::SetReferenceDb({});
        kvbtest::TempTreeTest::TearDown();
    }
};

TEST_F(OpenSideDatabasesTest, PresentDatabasesAreOpenedAsTheyAreAndAMissingReferenceStaysClosed)
{
    platform::db::Database made = platform::db::Database::Create(path(QStringLiteral("data/CP.MDB")));
    made.Execute("CREATE TABLE INSEE (CP TEXT(5), COMMUNE TEXT(50), INSEE TEXT(5), BUREAUDISTR TEXT(50))");
    made.Execute("INSERT INTO INSEE (CP, COMMUNE, INSEE, BUREAUDISTR) VALUES ('99999', 'ICI', '99001', 'ICI')");
    // Closed so that OpenSideDatabases is what opens the file.
    made.Close();
    QDir().mkpath(path(QStringLiteral("data/Anx")));
    made = platform::db::Database::Create(path(QStringLiteral("data/Anx/CommuNaiss.MDB")));
    made.Execute("CREATE TABLE COMMUNAISS (CODEINSEE TEXT(5), LIBCOMMU TEXT(50))");
    made.Close();

    kvb::OpenSideDatabases();

    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("99999"), QString()), QStringLiteral("99001"));
    // The built-in data knows 75008; the empty answer shows that it was not added to the office's
    // file.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("75008"), QString()), QString());
    QString commune = QStringLiteral("BASTIA");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2B"), commune), QStringLiteral("???"));
    EXPECT_TRUE(kvb::ReferenceDb().isNothing());
}

// A missing side database is the copy the program ships, where it ships one; one the office has
// stays its own.
TEST_F(OpenSideDatabasesTest, AMissingDatabaseIsTheShippedCopy)
{
    // The program folder is moved into the tree, where shipped/side holds the copies to be found.
    platform::ProgramFolders::setProgram(path(QStringLiteral("program")));
    QDir().mkpath(path(QStringLiteral("program/shipped/side/Anx")));
    platform::db::Database made = platform::db::Database::Create(path(QStringLiteral("program/shipped/side/CP.MDB")));
    made.Execute("CREATE TABLE INSEE (CP TEXT(5), COMMUNE TEXT(50), INSEE TEXT(5), BUREAUDISTR TEXT(50))");
    made.Execute("INSERT INTO INSEE (CP, COMMUNE, INSEE, BUREAUDISTR) VALUES ('99999', 'ICI', '99001', 'ICI')");
    made.Close();
    made = platform::db::Database::Create(path(QStringLiteral("program/shipped/side/Anx/CommuNaiss.MDB")));
    made.Execute("CREATE TABLE COMMUNAISS (CODEINSEE TEXT(5), LIBCOMMU TEXT(50))");
    made.Execute("INSERT INTO COMMUNAISS (CODEINSEE, LIBCOMMU) VALUES ('2B033', 'BASTIA')");
    made.Close();
    // The office's annex folder, in the case it has.
    makeFile(QStringLiteral("data/ANX/QZTParam.txt"), "kept");

    kvb::OpenSideDatabases();
    // The copies are made by now, and the setting would otherwise outlive the test.
    platform::ProgramFolders::setProgram(QString());

    // Postcode 99999 comes from the shipped file, which shows that the copy was preferred to
    // building from the built-in data.
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("99999"), QString()), QStringLiteral("99001"));
    QString commune = QStringLiteral("BASTIA");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2B"), commune), QStringLiteral("2B033"));
    // The annex folder is matched whatever its case: the copy joins the existing ANX. On a
    // case-sensitive file system, a fixed "Anx" would have made a second folder beside it.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/ANX/CommuNaiss.MDB"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/Anx"))));
}

TEST_F(OpenSideDatabasesTest, AnUnreadableDatabaseStaysClosedAndIsNotReplaced)
{
    makeFile(QStringLiteral("data/CP.MDB"), QByteArray("not a database"));
    makeFile(QStringLiteral("data/Anx/CommuNaiss.MDB"), QByteArray("not a database"));

    kvb::OpenSideDatabases();

    // A file that cannot be opened leaves no handle at all, not a closed one.
    EXPECT_TRUE(kvb::PostcodeDb().isNothing());
    EXPECT_TRUE(kvb::CommuNaissDb().isNothing());
    // The bytes are unchanged: a damaged file is not taken for a missing one and built anew.
    EXPECT_EQ(fileBytes(QStringLiteral("data/CP.MDB")), QByteArray("not a database"));
    EXPECT_EQ(kvb::GetInseeCode(QStringLiteral("75008"), QStringLiteral("PARIS")), QString());
    QString commune = QStringLiteral("bastia");
    EXPECT_EQ(kvb::GetCommuNaissInsee(QStringLiteral("2B"), commune), QStringLiteral("0"));
    // The normalising still runs without a database, and small letters do not survive it: bastia
    // comes back as empty text.
    EXPECT_EQ(commune, QString());
}

} // namespace
