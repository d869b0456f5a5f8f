// The SQLite text written for Jet's own forms, and what a translation reports beside it.
#include "platform/db/jet/jetsql.h"

#include <gtest/gtest.h>

namespace platform::db {
namespace {

// Compares the parts of a translation with expected values without opening a database, so it fixes
// the exact wording while the rows are left to tests that run SQLite. Tables of cases pass through
// TranslateJetSql, one checking the SQLite text and others what is reported beside it: the kind of
// statement, its tables and whether it is ordered. SELECT INTO and definitions have tests of their
// own, since their text is split or left alone. Bare conditions go through TranslateJetCriteria,
// which returns only a text.
struct JetTranslationCase {
    const char* jet;
    // Compared character by character: the translator writes its own spacing, so NUM=1 is expected
    // as NUM = 1.
    const char* sqlite;
};

TEST(JetSqlTranslation, WritesJetFormsInSqlite)
{
    // In #1/5/06# the month comes first and the year becomes 2006, while #31/12/2020# is read day
    // first because 31 is no month. A time without seconds gets ":00", and 2:05:09 PM becomes
    // 14:05:09. Brackets depend on the word: NO gets them and USER does not. Expr numbers start at
    // 1000 and count unnamed expressions only, so MAX(NUM) is Expr1001 although it is the fourth
    // column. COLLATE JET is added after a comparison with a computed text, since a function
    // result carries no collation as a declared column does.
    const JetTranslationCase cases[] = {
        // DELETE's star and table star.
        {"DELETE * FROM ECR", "DELETE FROM ECR"},
        {"DELETE *FROM ECR WHERE NOECR<800000", "DELETE FROM ECR WHERE NOECR < 800000"},
        {"DELETE ECR.* FROM ECR WHERE NUM=1", "DELETE FROM ECR WHERE NUM = 1"},
        {"DELETE FROM APPELS WHERE NUM=3", "DELETE FROM APPELS WHERE NUM = 3"},
        // "=NULL" and "<>NULL" test Null; an assignment of NULL stays one.
        {"SELECT * FROM CPT WHERE DATEMODIF=NULL", "SELECT * FROM CPT WHERE DATEMODIF IS NULL"},
        {"SELECT * FROM CPT WHERE DATEMODIF = Null", "SELECT * FROM CPT WHERE DATEMODIF IS NULL"},
        {"SELECT * FROM CPT WHERE MIGRATION_DATE<>NULL", "SELECT * FROM CPT WHERE MIGRATION_DATE IS NOT NULL"},
        {"SELECT * FROM CPT WHERE X <> null", "SELECT * FROM CPT WHERE X IS NOT NULL"},
        {"UPDATE BAIL SET DJUST1=NULL WHERE JUSTIFASSU=1", "UPDATE BAIL SET DJUST1 = NULL WHERE JUSTIFASSU = 1"},
        // Date literals become the stored text.
        {"SELECT * FROM ECR WHERE DATE=#01/31/2020#", "SELECT * FROM ECR WHERE DATE = '2020-01-31'"},
        {"SELECT * FROM ECR WHERE DATE>=# 01/31/2020 #", "SELECT * FROM ECR WHERE DATE >= '2020-01-31'"},
        {"SELECT * FROM ECR WHERE DATE<=#2020/01/31#", "SELECT * FROM ECR WHERE DATE <= '2020-01-31'"},
        {"SELECT * FROM ECR WHERE DATE<=#31/12/2020#", "SELECT * FROM ECR WHERE DATE <= '2020-12-31'"},
        {"SELECT * FROM ECR WHERE DATE=#1/5/06#", "SELECT * FROM ECR WHERE DATE = '2006-01-05'"},
        {"SELECT * FROM ECR WHERE D<#01/31/2020 14:05#", "SELECT * FROM ECR WHERE D < '2020-01-31 14:05:00'"},
        {"SELECT * FROM ECR WHERE D<#1/31/2020 2:05:09 PM#", "SELECT * FROM ECR WHERE D < '2020-01-31 14:05:09'"},
        // Booleans are -1/0.
        {"UPDATE ECR SET CENTRALISE=FALSE", "UPDATE ECR SET CENTRALISE = 0"},
        {"SELECT * FROM ECR WHERE CENTRALISE=True", "SELECT * FROM ECR WHERE CENTRALISE = -1"},
        // Names: brackets dropped when SQLite can read the name bare, kept for keywords and blanks.
        {"SELECT SUM(MT) AS [TOT] FROM ECR", "SELECT SUM(MT) AS TOT FROM ECR"},
        {"SELECT [Nom Client] FROM [Table Clients]", "SELECT [Nom Client] FROM [Table Clients]"},
        {"DELETE * FROM INDEX", "DELETE FROM [INDEX]"},
        {"SELECT * FROM PARCELLE WHERE NO='12' AND USER=1", "SELECT * FROM PARCELLE WHERE [NO] = '12' AND USER = 1"},
        {"UPDATE ANXTMP SET CASE=1 WHERE TABLE='CPT'", "UPDATE ANXTMP SET [CASE] = 1 WHERE [TABLE] = 'CPT'"},
        {"SELECT * FROM CPT WHERE [ORDER].NUM=1", "SELECT * FROM CPT WHERE [ORDER].NUM = 1"},
        // Texts in double quotes are texts.
        {"SELECT * FROM CPT WHERE LIB=\"O'Neil\"", "SELECT * FROM CPT WHERE LIB = 'O''Neil'"},
        // TOP n, DISTINCTROW.
        {"SELECT TOP 5 * FROM ECR ORDER BY NUM DESC", "SELECT * FROM ECR ORDER BY NUM DESC LIMIT 5"},
        {"SELECT DISTINCTROW NUM FROM ECR", "SELECT NUM FROM ECR"},
        // Placeholders are numbered; a ? inside a literal is text.
        {"SELECT * FROM CPT WHERE NUM=? AND LIB='?' AND NCPT=?",
         "SELECT * FROM CPT WHERE NUM = ?1 AND LIB = '?' AND NCPT = ?2"},
        // Unnamed expressions get Jet's names.
        {"SELECT SUM(MT), COUNT(*) AS N, NUM, MAX(NUM) FROM ECR",
         "SELECT SUM(MT) AS Expr1000, COUNT(*) AS N, NUM, MAX(NUM) AS Expr1001 FROM ECR"},
        // Functions go by their registered names; LIKE through Jet's matcher.
        {"SELECT * FROM CPT WHERE LEFT$(NCPT,1)<='5'", "SELECT * FROM CPT WHERE JET_LEFT(NCPT, 1) <= '5' COLLATE JET"},
        {"SELECT * FROM CPT WHERE LIB NOT LIKE 'A*'", "SELECT * FROM CPT WHERE NOT JET_LIKE(LIB, 'A*')"},
        // Parentheses are kept where SQLite needs them.
        {"SELECT * FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=5",
         "SELECT * FROM ECR WHERE (AVANCE = 0 OR AVANCE IS NULL) AND NUMCPT = 5"},
        // Jet's nested joins read as written.
        {"SELECT * FROM (TIERS INNER JOIN DAS2 ON TIERS.NUM=DAS2.NUMTIERS) LEFT JOIN CATTIERS ON "
         "CATTIERS.NUM=TIERS.NUMCAT WHERE D2=1 ORDER BY TRI",
         "SELECT * FROM (TIERS INNER JOIN DAS2 ON TIERS.NUM = DAS2.NUMTIERS) LEFT JOIN CATTIERS ON "
         "CATTIERS.NUM = TIERS.NUMCAT WHERE D2 = 1 ORDER BY TRI"},
    };
    for (const JetTranslationCase& c : cases)
        EXPECT_EQ(TranslateJetSql(QString::fromUtf8(c.jet)).sql.toStdString(), c.sqlite) << c.jet;
}

struct JetPiecesCase {
    const char* jet;
    SqlKind kind;
    // The table's name as spelled in the text, or "" when a result row does not stand for one row
    // of a single table.
    const char* singleTable;
    bool hasOrderBy;
};

TEST(JetSqlTranslation, ReportsKindTableAndOrder)
{
    // An alias is not reported, so CPT AS C gives CPT, and lower case is kept as in ecr. A table
    // inside a WHERE subquery does not count, because the outer rows still come from CPT alone.
    // Joins, aggregates, GROUP BY and DISTINCT all give "". Leading blanks and a closing semicolon
    // are accepted.
    const JetPiecesCase cases[] = {
        {"SELECT * FROM ECR", SqlKind::Select, "ECR", false},
        {"  select * from ecr order by num ;", SqlKind::Select, "ecr", true},
        {"SELECT * FROM CPT AS C WHERE C.NUM=1", SqlKind::Select, "CPT", false},
        {"SELECT * FROM ECR,CPT WHERE ECR.NUMCPT=CPT.NUM", SqlKind::Select, "", false},
        {"SELECT * FROM ECR LEFT JOIN LOT ON ECR.NUMLF=LOT.NUM", SqlKind::Select, "", false},
        {"SELECT SUM(MT) AS TOT FROM ECR", SqlKind::Select, "", false},
        {"SELECT PIECE FROM RBQ GROUP BY PIECE", SqlKind::Select, "", false},
        {"SELECT DISTINCT LIB FROM CPT", SqlKind::Select, "", false},
        {"SELECT * FROM CPT WHERE NUM IN (SELECT NUMCPT FROM ECR)", SqlKind::Select, "CPT", false},
        {"INSERT INTO TITRE VALUES(1,'Chère Madame,')", SqlKind::Insert, "TITRE", false},
        {"UPDATE CPT set CPT.REF = CPT.REF2;", SqlKind::Update, "CPT", false},
        {"DELETE * FROM ECR WHERE NUM=1", SqlKind::Delete, "ECR", false},
    };
    for (const JetPiecesCase& c : cases) {
        const SqlTranslation t = TranslateJetSql(QString::fromUtf8(c.jet));
        EXPECT_EQ(t.kind, c.kind) << c.jet;
        EXPECT_EQ(t.singleTable.toStdString(), c.singleTable) << c.jet;
        EXPECT_EQ(t.hasOrderBy, c.hasOrderBy) << c.jet;
    }
}

struct JetJoinCase {
    const char* jet;
    const char* tables;     // "" when the rows cannot stand for one row of each table
    // What the query calls each table, in the same order as tables: the alias if there is one,
    // else the table's name. For ECR AS E joined to CPT C, that is E,C beside ECR,CPT.
    const char* references;
};

TEST(JetSqlTranslation, ReportsTheTablesOfAnInnerJoin)
{
    // A LEFT JOIN gives "" because a row may have no LOT behind it, and a subquery in FROM because
    // K is not a stored table. DISTINCT, GROUP BY and UNION give "" since their rows no longer
    // match one row of each table. A single table also gives "" here, as it is reported through
    // singleTable instead.
    const JetJoinCase cases[] = {
        {"SELECT * FROM ECR,CPT WHERE ECR.NUMCPT=CPT.NUM", "ECR,CPT", "ECR,CPT"},
        {"SELECT E.MT FROM ECR AS E INNER JOIN CPT C ON E.NUMCPT=C.NUM", "ECR,CPT", "E,C"},
        {"SELECT * FROM ECR LEFT JOIN LOT ON ECR.NUMLF=LOT.NUM", "", ""},
        {"SELECT * FROM ECR, (SELECT NUM FROM CPT) AS K WHERE ECR.NUMCPT=K.NUM", "", ""},
        {"SELECT DISTINCT LIB FROM CPT, ECR", "", ""},
        {"SELECT NCPT, SUM(MT) FROM CPT, ECR GROUP BY NCPT", "", ""},
        {"SELECT * FROM ECR", "", ""},
        {"SELECT NUM FROM CPT UNION SELECT NUM FROM CPT, ECR", "", ""},
    };
    for (const JetJoinCase& c : cases) {
        const SqlTranslation t = TranslateJetSql(QString::fromUtf8(c.jet));
        // An empty list joins to "", so one comparison covers both the filled and the empty case.
        EXPECT_EQ(t.joinTables.join(u',').toStdString(), c.tables) << c.jet;
        EXPECT_EQ(t.joinReferences.join(u',').toStdString(), c.references) << c.jet;
    }
}

TEST(JetSqlTranslation, SplitsSelectIntoItsQueryAndTable)
{
    const SqlTranslation t = TranslateJetSql(QStringLiteral("SELECT NUM, LIB INTO [CPT SAUVE] FROM CPT WHERE TYPE=1"));
    EXPECT_EQ(t.kind, SqlKind::SelectInto);
    // The name comes without its brackets, so code that puts it into an SQL text has to quote it
    // again because of the blank.
    EXPECT_EQ(t.intoTable.toStdString(), "CPT SAUVE");
    // The INTO clause is gone from the text: running it only reads the rows, and filling the new
    // table is a separate step.
    EXPECT_EQ(t.sql.toStdString(), "SELECT NUM, LIB FROM CPT WHERE TYPE = 1");
}

TEST(JetSqlTranslation, LeavesDefinitionsToTheCatalogue)
{
    for (const char* ddl : {"CREATE INDEX DATE ON ECR(DATE)", "ALTER TABLE [CPT] DROP COLUMN [REF2];",
                            "ALTER TABLE INTERV ADD COLUMN [EMAIL] TEXT(50);", "DROP TABLE X"}) {
        const SqlTranslation t = TranslateJetSql(QString::fromUtf8(ddl));
        EXPECT_EQ(t.kind, SqlKind::Ddl) << ddl;
        // Definitions come back exactly as given, with their brackets, spacing and closing
        // semicolon, whereas other statements are rewritten.
        EXPECT_EQ(t.sql.toStdString(), ddl);
    }
}

TEST(JetSqlTranslation, TranslatesCriteriaAsConditions)
{
    // Takes a condition without SELECT or WHERE and applies the same rules as inside a statement:
    // spacing is made even, <>NULL becomes IS NOT NULL and a date literal becomes its ISO text.
    EXPECT_EQ(TranslateJetCriteria(QStringLiteral("NUM= 5")).toStdString(), "NUM = 5");
    EXPECT_EQ(TranslateJetCriteria(QStringLiteral("LCODE='L22' AND TEXTE<>NULL")).toStdString(),
              "LCODE = 'L22' AND TEXTE IS NOT NULL");
    EXPECT_EQ(TranslateJetCriteria(QStringLiteral("DATE=#02/20/2011#")).toStdString(), "DATE = '2011-02-20'");
}

} // namespace
} // namespace platform::db
