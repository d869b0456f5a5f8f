/*
 * Checks that the Find calls land on the right row whichever way the recordset holds its rows, and
 * that bad criteria raise the expected error numbers. The fixture is rebuilt for each test, and
 * every expected number follows from its 600 entries. FindNext and FindPrevious start from the row
 * the call before them left, so the calls within a test cannot be reordered.
 */
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/files/workspace.h"


namespace {

class FindTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        db_ = CreateEntries();
        db_.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), LIB TEXT(40))");
        db_.Execute("INSERT INTO CPT (NCPT, LIB) VALUES ('411', 'Clients')");
        db_.Execute("INSERT INTO CPT (NCPT, LIB) VALUES ('512', 'Banque')");
        platform::db::Workspace::Default().BeginTrans(); // one commit for the whole fixture
        // Entry i has NOECR i and MT i. Multiples of 3 get CPT '512', which makes 200 rows, and
        // the six multiples of 100 get a label that 'ete*' must match despite its capital and
        // accents.
        for (int i = 1; i <= 600; ++i)
            AddEntry(db_, i, i % 3 ? "411" : "512", i,
                     i % 100 == 0 ? QStringLiteral("Été %1").arg(i) : QStringLiteral("x"));
        platform::db::Workspace::Default().CommitTrans();
    }

    Database db_;
};

TEST_F(FindTest, FirstNextLastPreviousOnEveryKindOfRows)
{
    const QString sources[] = {
        QStringLiteral("SELECT * FROM ECR ORDER BY NOECR DESC"),                      // rows by rowid
        QStringLiteral("SELECT ECR.*, MT * 1 AS COPIE FROM ECR ORDER BY NOECR DESC"), // copies with rowids
        QStringLiteral("SELECT ECR.*, CPT.LIB FROM ECR INNER JOIN CPT ON ECR.CPT = CPT.NCPT ORDER BY NOECR DESC"),
    };
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        Recordset rs = db_.OpenRecordset(source);
        // Rows run from 600 down to 1, so the first match is the highest number, FindNext goes to
        // lower numbers and FindLast gives 100.
        rs.FindFirst("LIBELLE LIKE 'ete*'");
        ASSERT_FALSE(rs.NoMatch());
        EXPECT_EQ(rs.Value("NOECR").number(), 600);
        rs.FindNext("LIBELLE LIKE 'ete*'");
        EXPECT_EQ(rs.Value("NOECR").number(), 500);
        rs.FindLast("LIBELLE LIKE 'ete*'");
        EXPECT_EQ(rs.Value("NOECR").number(), 100);
        rs.FindPrevious("LIBELLE LIKE 'ete*'");
        EXPECT_EQ(rs.Value("NOECR").number(), 200);
        rs.FindNext("NOECR = ?", {700});
        EXPECT_TRUE(rs.NoMatch());
        EXPECT_EQ(rs.Value("NOECR").number(), 200); // a failed Find leaves the current row
        // Many matches: the search walks from the current row.
        rs.FindNext("MT > ?", {0.0});
        EXPECT_EQ(rs.Value("NOECR").number(), 199);
        // Backwards from 199 means upwards in number: 200 % 3 is 2, so that row has CPT '411', and
        // 201 is the first multiple of 3.
        rs.FindPrevious("CPT = '512'");
        EXPECT_EQ(rs.Value("NOECR").number(), 201);
    }
}

TEST_F(FindTest, FindNextLoopVisitsEveryMatch)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR");
    int count = 0;
    double total = 0;
    // The criterion tests CPT while the body changes only JL, so an edit never adds or removes a
    // match during the loop.
    for (rs.FindFirst("CPT = ?", {"512"}); !rs.NoMatch(); rs.FindNext("CPT = ?", {"512"})) {
        ++count;
        total += rs.Value("MT").number();
        rs.Edit(); // the usual loop edits what it finds
        rs.SetValue("JL", "XX");
        rs.Update();
    }
    EXPECT_EQ(count, 200);
    // The matches are 3, 6, ... 600, so their amounts add up to 3 * (1 + ... + 200) = 60300.
    EXPECT_EQ(total, 3.0 * 200 * 201 / 2);
}

TEST_F(FindTest, QualifiedNamesOverAJoin)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR INNER JOIN CPT ON ECR.CPT = CPT.NCPT ORDER BY NOECR");
    // Both tables have a NUM, hence the prefixes. '512' was inserted second into CPT, so its NUM
    // is 2, and the first multiple of 3 above 4 is 6.
    rs.FindFirst("CPT.NUM = 2 AND ECR.NUM > 4");
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value("NOECR").number(), 6);
    rs.FindFirst("LIB = 'banque'");
    EXPECT_EQ(rs.Value("NOECR").number(), 3);
}

TEST_F(FindTest, BadCriteria)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR");
    const int error = ErrorOf([&] { rs.FindFirst("NOECR = = 3"); });
    EXPECT_GE(error, 3000); // the translator's syntax error
    EXPECT_LT(error, 4000);
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst("PASLA = 3"); }), 3070);
    // The criterion has a placeholder but no value is passed for it.
    EXPECT_EQ(ErrorOf([&] { rs.FindFirst("NOECR = ?"); }), 3061);
    Recordset join = db_.OpenRecordset("SELECT * FROM ECR INNER JOIN CPT ON ECR.CPT = CPT.NCPT");
    EXPECT_EQ(ErrorOf([&] { join.FindFirst("PASLA = 3"); }), 3070);
}

} // namespace
