#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/index.h"
#include "platform/db/tabledefs/tabledef.h"


namespace {

class DdlTest : public dbtest::DbTest {
protected:
    void SetUp() override { db_ = Database::Create(Path("KVB.MDB")); }
    Database db_;
};

TEST_F(DdlTest, JetTypeNames)
{
    db_.Execute("CREATE TABLE T (C COUNTER, A TEXT(50), B VARCHAR(12), L LONG, I INT, S SHORT, SM SMALLINT, "
                "Y BYTE, D DATETIME, BO BIT, YN YESNO, M MEMO, X CURRENCY, SI SINGLE, DO DOUBLE, F FLOAT, "
                "OB LONGBINARY, OL OLEOBJECT, TX TEXT)");
    const struct {
        const char* field;
        int type;
        int size;
        int attributes;
    } expected[] = {
        {"C", 4, 4, 17}, {"A", 10, 50, 2}, {"B", 10, 12, 2}, {"L", 4, 4, 1},     {"I", 4, 4, 1},
        {"S", 3, 2, 1},  {"SM", 3, 2, 1},  {"Y", 2, 1, 1},   {"D", 8, 8, 1},     {"BO", 1, 1, 1},
        {"YN", 1, 1, 1}, {"M", 12, 0, 2},  {"X", 5, 8, 1},   {"SI", 6, 4, 1},    {"DO", 7, 8, 1},
        {"F", 7, 8, 1},  {"OB", 11, 0, 2}, {"OL", 11, 0, 2}, {"TX", 10, 255, 2},
    };
    db::FieldCollection fields = db_.TableDefs()["T"].Fields();
    for (const auto& e : expected) {
        EXPECT_EQ(fields[e.field].Type(), e.type) << e.field;
        EXPECT_EQ(fields[e.field].Size(), e.size) << e.field;
        EXPECT_EQ(fields[e.field].Attributes(), e.attributes) << e.field;
        EXPECT_FALSE(fields[e.field].AllowZeroLength()) << e.field; // fields made by SQL are not
    }
}

TEST_F(DdlTest, StatementsTheUpgradeStepsRun)
{
    db_.Execute("CREATE TABLE TITRE(CODETITRE SMALLINT, NOMTITRE VARCHAR(50))");
    db_.Execute("ALTER TABLE TITRE ADD COLUMN [EMAIL] TEXT(50);");
    db_.Execute("ALTER TABLE TITRE ADD ORDRE INT");
    db_.Execute("CREATE INDEX NOMTITRE ON TITRE(NOMTITRE,[CODETITRE])");
    db_.Execute("CREATE UNIQUE INDEX CODE ON TITRE (CODETITRE DESC) WITH DISALLOW NULL");
    db_.Execute("ALTER TABLE TITRE ALTER COLUMN NOMTITRE TEXT(120)");
    db_.Execute("ALTER TABLE [TITRE] DROP COLUMN [ORDRE];");
    db::TableDef table = db_.TableDefs()["TITRE"];
    EXPECT_EQ(table.Fields().Count(), 3);
    EXPECT_EQ(table.Fields()["NOMTITRE"].Size(), 120);
    EXPECT_EQ(table.Fields()["EMAIL"].Type(), 10);
    db::Index code = table.Indexes()["CODE"];
    EXPECT_TRUE(code.Unique());
    EXPECT_TRUE(code.Required());
    EXPECT_EQ(code.Fields()[0].Attributes(), db::dbDescending);
    EXPECT_EQ(table.Indexes()["NOMTITRE"].Fields().Count(), 2);
    db_.Execute("DROP INDEX NOMTITRE ON TITRE");
    EXPECT_EQ(table.Indexes().Count(), 1);
    db_.Execute("ALTER TABLE TITRE ALTER COLUMN CODETITRE LONG");
    EXPECT_EQ(table.Fields()["CODETITRE"].Type(), 4);
    db_.Execute("DROP TABLE TITRE");
    EXPECT_EQ(db_.TableDefs().Count(), 0);
}

TEST_F(DdlTest, ConstraintClauses)
{
    db_.Execute("CREATE TABLE A (ID LONG CONSTRAINT PK PRIMARY KEY, CODE TEXT(5) UNIQUE NOT NULL, "
                "B LONG REFERENCES B (ID))");
    db_.Execute("CREATE TABLE C (X LONG, Y LONG, CONSTRAINT XY PRIMARY KEY (X, Y))");
    db::IndexCollection indexes = db_.TableDefs()["A"].Indexes();
    EXPECT_TRUE(indexes["PK"].Primary());
    EXPECT_TRUE(indexes["CODE"].Unique());
    EXPECT_TRUE(db_.TableDefs()["A"].Fields()["CODE"].Required());
    EXPECT_EQ(db_.TableDefs()["C"].Indexes()["XY"].Fields().Count(), 2);
    db_.Execute("ALTER TABLE C DROP CONSTRAINT XY");
    EXPECT_EQ(db_.TableDefs()["C"].Indexes().Count(), 0);
    db_.Execute("ALTER TABLE C ADD CONSTRAINT UX UNIQUE (X)");
    EXPECT_TRUE(db_.TableDefs()["C"].Indexes()["UX"].Unique());
}

TEST_F(DdlTest, Errors)
{
    db_.Execute("CREATE TABLE T (A TEXT(5), B LONG)");
    db_.Execute("CREATE INDEX A ON T(A)");
    const struct {
        const char* sql;
        int error;
    } cases[] = {
        {"CREATE TABLE T (X LONG)", 3010},
        {"CREATE TABLE U (X LONG, x TEXT(4))", 3191},
        {"CREATE TABLE U (X NOTATYPE)", 3292},
        {"CREATE TABLE U X LONG", 3290},
        {"ALTER TABLE T ADD COLUMN A TEXT(9)", 3380},
        {"ALTER TABLE T DROP COLUMN A", 3280},
        {"ALTER TABLE T FROBNICATE A", 3293},
        {"ALTER TABLE NOPE ADD COLUMN Z LONG", 3376},
        {"CREATE INDEX A ON T(B)", 3284},
        {"CREATE INDEX Z ON T(NOPE)", 3265},
        {"CREATE INDEX Z ON T B", 3291},
        {"DROP INDEX NOPE ON T", 3371},
        {"DROP TABLE NOPE", 3376},
        {"DROP VIEW T", 3295},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { db_.Execute(c.sql); }), c.error) << c.sql;
    EXPECT_EQ(db_.TableDefs()["T"].Fields().Count(), 2); // nothing half done
}

} // namespace
