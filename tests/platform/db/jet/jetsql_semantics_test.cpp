// Jet texts run against SQLite: the rows must be the ones Jet gives.
#include "jetsql_fixture.h"

namespace platform::db::jetsqltest {
namespace {

// Rows joined into one readable text, so a failure prints them.
std::string jetSemanticsRows(const QStringList& rows)
{
    // Cells are already joined by "|" inside a row, so rows 1 and 2 of one column read "1 / 2". An
    // empty list gives an empty text.
    return rows.join(QStringLiteral(" / ")).toStdString();
}

// Brings the expected rows into the same form as the fetched ones, so that both sides of a
// comparison are built by one join. The literals are decoded as UTF-8 because the expected texts
// hold accents.
std::string jetSemanticsRows(std::initializer_list<const char*> rows)
{
    QStringList list;
    for (const char* row : rows)
        list << QString::fromUtf8(row);
    return jetSemanticsRows(list);
}

// The initializer_list does not own its strings. A case is meant for use inside the check call
// whose braces create it; a copy kept for later would point to an array that is gone.
struct JetRowsCase {
    const char* jet;
    // Expected rows in order, each with its cells joined by "|" and Null written as "Null"; empty
    // braces mean that no row may come back.
    std::initializer_list<const char*> rows;
};

// Translates and runs each text, then compares all rows at once, so their order counts as well as
// their content. A case with several rows and no ORDER BY relies on SQLite scanning the table in
// NUM order. An Error from the translator is not caught here and ends the test.
void jetSemanticsCheck(JetSqlDatabase& db, std::initializer_list<JetRowsCase> cases)
{
    for (const JetRowsCase& c : cases)
        EXPECT_EQ(jetSemanticsRows(db.jet(QString::fromUtf8(c.jet))), jetSemanticsRows(c.rows)) << c.jet;
}

class JetSqlSemantics : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each starts with a fresh in-memory
    // database and these rows. Updates and deletions in one test cannot reach another.
    void SetUp() override { CreateAccountsAndEntries(db); }
    JetSqlDatabase db;
};

TEST_F(JetSqlSemantics, ComparesTextsWithoutCaseOrAccents)
{
    // In the patterns ? takes one character, # one digit, and [!4] any character but 4. '[45]1*'
    // accepts 41100000, 41100001 and 51200000, then NOT LIKE '[!4]*' removes the last, leaving
    // accounts 1 and 2. '[*]' stands for a real asterisk. The pattern built from MID(LIB,2,3) is
    // 'ric*' for Éric Dupont, which does not match from the first letter, hence no rows. In the
    // BETWEEN case the values Élo, Éri and eri all fall between ela and ERJ once case and accents
    // are ignored.
    jetSemanticsCheck(db, {
        {"SELECT NUM FROM CPT WHERE LIB='ERIC DUPONT'", {"1"}},
        {"SELECT NUM FROM CPT WHERE LIB=\"éric martin\"", {"2"}},
        {"SELECT NUM FROM CPT WHERE LIB LIKE 'ERIC*' ORDER BY NUM", {"1", "2"}},
        {"SELECT NUM FROM CPT WHERE LIB LIKE '*lefevre'", {"4"}},
        {"SELECT NUM FROM CPT WHERE LIB LIKE '?ric *' AND NCPT LIKE '4110000#'", {"1", "2"}},
        {"SELECT NUM FROM CPT WHERE NCPT LIKE '[45]1*' AND NCPT NOT LIKE '[!4]*'", {"1", "2"}},
        {"SELECT NUM FROM ECR WHERE LIBELLE LIKE 'TVA [*]*'", {"3"}},
        {"SELECT NUM FROM CPT WHERE LIB LIKE 'fabien d*'", {"3"}},
        // A stored date is matched as the date it shows, a number as its text; the pattern may
        // change from row to row.
        {"SELECT NUM FROM CPT WHERE DATEMODIF LIKE '31/01/2020'", {"1"}},
        {"SELECT NUM FROM CPT WHERE DATEMODIF LIKE '2020-*'", {}},
        {"SELECT NUM FROM CPT WHERE DEBIT LIKE '1*' ORDER BY NUM", {"1", "3"}},
        {"SELECT NUM FROM CPT WHERE NCPT LIKE LEFT(NCPT,3) & '*' AND LIB LIKE MID(LIB,2,3) & '*' ORDER BY NUM", {}},
        {"SELECT NUM FROM CPT WHERE NCPT LIKE LEFT(NCPT,3) & '*' AND LIB LIKE LEFT(LIB,3) & '*' ORDER BY NUM",
         {"1", "2", "3", "4"}},
        // Computed texts compare under the same rules as stored ones.
        {"SELECT NUM FROM CPT WHERE UCASE(LIB)='éric dupont'", {"1"}},
        {"SELECT NUM FROM CPT WHERE LEFT(LIB,4)='ERIC' ORDER BY NUM", {"1", "2"}},
        {"SELECT NUM FROM CPT WHERE LEFT(LIB,4) IN ('eric', 'x') ORDER BY NUM", {"1", "2"}},
        {"SELECT NUM FROM CPT WHERE MID(LIB,1,3) BETWEEN 'ela' AND 'ERJ' ORDER BY NUM", {"1", "2", "4"}},
        // Accents sort with their letter: Élodie, Éric and eric all come before Fabien.
        {"SELECT LIB FROM CPT ORDER BY LIB", {"Élodie Lefèvre", "Éric Dupont", "eric martin", "Fabien Durand"}},
        {"SELECT LIB FROM CPT ORDER BY UCASE(LIB) DESC",
         {"Fabien Durand", "eric martin", "Éric Dupont", "Élodie Lefèvre"}},
        {"SELECT COUNT(*) AS N FROM CPT GROUP BY LEFT(LIB,1) ORDER BY COUNT(*)", {"1", "3"}},
    });
}

TEST_F(JetSqlSemantics, TestsNullTheJetWay)
{
    // In plain SQL a comparison with NULL is never true, so =NULL and <>NULL would find nothing;
    // here they test for Null. NOT AVANCE=9 negates the whole comparison, not AVANCE alone. IIF
    // takes its second branch when the condition is Null, as for entry 2, and NZ without a
    // replacement gives 0.
    jetSemanticsCheck(db, {
        {"SELECT NUM FROM CPT WHERE DATEMODIF=NULL ORDER BY NUM", {"2", "4"}},
        {"SELECT NUM FROM CPT WHERE DATEMODIF<>NULL ORDER BY NUM", {"1", "3"}},
        {"SELECT NUM FROM ECR WHERE (AVANCE=0 OR AVANCE=NULL) AND NUMCPT=1", {"1", "2"}},
        {"SELECT NUM FROM ECR WHERE AVANCE IS NOT NULL AND NOT AVANCE=9 ORDER BY NUM", {"1", "4"}},
        {"SELECT NUM, ISNULL(PIECE), NZ(PIECE,'-'), NZ(AVANCE) FROM ECR WHERE NUM>=3",
         {"3|0|F2|9", "4|-1|-|0"}},
        {"SELECT IIF(AVANCE=9,'validée','brouillon') FROM ECR ORDER BY NUM",
         {"brouillon", "brouillon", "validée", "brouillon"}},
    });
    // In SET, =NULL has to remain an assignment. Entry 4 already has a Null PIECE, so the count
    // below becomes 2.
    db.jet(QStringLiteral("UPDATE ECR SET PIECE=NULL WHERE NUM=1"));
    jetSemanticsCheck(db, {{"SELECT COUNT(*) FROM ECR WHERE PIECE=NULL", {"2"}}});
}

TEST_F(JetSqlSemantics, ComparesAndComputesDates)
{
    // A literal is read month first, and day first when the first number cannot be a month, as in
    // #29/02/2020#. Stored dates are ISO texts, so they sort by time, and '2020-03-01 10:30:00'
    // comes after February 29. From January 15 to March 1, 2020 is 16 + 29 + 1 = 46 days, as the
    // year is a leap year.
    jetSemanticsCheck(db, {
        {"SELECT NUM FROM ECR WHERE DATE=#02/01/2020#", {"2", "3"}},
        {"SELECT NUM FROM ECR WHERE DATE>=#1/16/2020# AND DATE<=#29/02/2020#", {"2", "3"}},
        {"SELECT NUM FROM ECR WHERE DATE BETWEEN #2020/02/01# AND #03/31/2020#", {"2", "3", "4"}},
        {"SELECT NUM FROM CPT WHERE DATEMODIF>#02/29/2020#", {"3"}},
        // A stored date plus days is a date; two dates differ by days.
        {"SELECT DATE+30, DATE-1, #03/01/2020#-DATE FROM ECR WHERE NUM=1", {"2020-02-14|2020-01-14|46"}},
        {"SELECT NUM FROM ECR WHERE DATE+15<#02/01/2020#", {"1"}},
        {"SELECT DATEADD(\"d\", 15, E.DATE) as DATE1 FROM ECR E WHERE E.NUM=1", {"2020-01-30"}},
        {"SELECT YEAR(DATE), MONTH(DATE), DAY(DATE), FORMAT(DATE,'dd/mm/yyyy') FROM ECR WHERE NUM=4",
         {"2020|3|10|10/03/2020"}},
    });
}

TEST_F(JetSqlSemantics, KeepsJetOperators)
{
    // Two texts under + are joined even when both look like numbers: '4112' and '41100000' give
    // 411241100000. A comma is taken as the decimal sign in '1,5'. 7.6\2 rounds 7.6 to 8 before
    // dividing, Mod keeps the sign of its left side, and ^ binds tighter than the minus, so -2^2
    // is -4. NOT DEBIT-CREDIT>0 negates the comparison, which drops account 1 with its 100 and
    // keeps -50.5 and 0.
    jetSemanticsCheck(db, {
        // + joins texts (Null propagating), adds numbers, and a numeric text to a number.
        {"SELECT 'TVA'+MID(LIBELLE,4) FROM ECR WHERE NUM=3", {"TVA *collectée"}},
        {"SELECT CLASSE+NCPT FROM CPT WHERE NUM=1", {"411241100000"}},
        {"SELECT '12'+3, DEBIT+CREDIT, 'x'+PIECE FROM ECR, CPT WHERE ECR.NUM=4 AND CPT.NUM=2", {"15|50.5|Null"}},
        {"SELECT '1,5'*2, DEBIT*2 FROM CPT WHERE NUM=2", {"3|0"}},
        // & takes Null as "".
        {"SELECT LIB & ' - ' & DATEMODIF FROM CPT WHERE NUM=2", {"eric martin - "}},
        // / never divides integers; \ and Mod round first; ^ raises.
        {"SELECT 5/2, 7\\2, 7.6\\2, 10 MOD 3, -7 MOD 3, 2^10, -2^2", {"2.5|3|4|1|-1|1024|-4"}},
        // True is -1, so a comparison used as a value sorts True first.
        {"SELECT NUM FROM CPT ORDER BY NUM=3, NUM", {"3", "1", "2", "4"}},
        {"SELECT NUM=1, TRUE, NOT (1=2) FROM CPT WHERE NUM=1", {"-1|-1|-1"}},
        {"SELECT NUM FROM CPT WHERE ACTIF=TRUE ORDER BY NUM", {"1", "3"}},
        {"SELECT DEBIT-CREDIT AS SOLDE FROM CPT WHERE TYPE<>0 AND NOT DEBIT-CREDIT>0", {"-50.5", "0"}},
    });
}

TEST_F(JetSqlSemantics, CombinesTablesAsJetDoes)
{
    // The rows leave gaps on purpose for the outer joins: TIERS 2 points to category 9, which does
    // not exist, and no TIERS row uses category 2.
    db.exec("CREATE TABLE TIERS (NUM INTEGER PRIMARY KEY, REF TEXT COLLATE JET, NUMCAT INTEGER);"
            "CREATE TABLE DAS2 (NUM INTEGER PRIMARY KEY, NUMTIERS INTEGER, D2 INTEGER, TRI TEXT COLLATE JET);"
            "CREATE TABLE CATTIERS (NUM INTEGER PRIMARY KEY, LIB TEXT COLLATE JET);"
            "INSERT INTO TIERS VALUES (1, 'A', 1), (2, 'B', 9), (3, 'C', 1);"
            "INSERT INTO DAS2 VALUES (1, 1, 1, 'b'), (2, 2, 1, 'A'), (3, 3, 0, 'c');"
            "INSERT INTO CATTIERS VALUES (1, 'Salariés'), (2, 'Divers');");
    // The missing category shows as B|Null in the LEFT JOIN and the unused one as Divers|Null in
    // the RIGHT JOIN, where Null sorts first. A UNION takes its column names from the first
    // SELECT, which is what ORDER BY NCPT refers to. Account 4 is the only one without entries, so
    // NOT IN returns it alone.
    jetSemanticsCheck(db, {
        {"SELECT REF, LIB FROM (TIERS INNER JOIN DAS2 ON TIERS.NUM=DAS2.NUMTIERS) LEFT JOIN CATTIERS ON "
         "CATTIERS.NUM=TIERS.NUMCAT WHERE D2=1 ORDER BY TRI",
         {"B|Null", "A|Salariés"}},
        {"SELECT T.REF FROM ((TIERS AS T INNER JOIN DAS2 AS D ON D.NUMTIERS = T.NUM) "
         "LEFT JOIN CATTIERS C ON C.NUM = T.NUMCAT) WHERE C.LIB LIKE 'salari*' ORDER BY T.REF",
         {"A", "C"}},
        {"SELECT C.LIB, T.REF FROM TIERS AS T RIGHT JOIN CATTIERS AS C ON C.NUM = T.NUMCAT ORDER BY T.REF",
         {"Divers|Null", "Salariés|A", "Salariés|C"}},
        {"SELECT NCPT FROM CPT WHERE NUM<3 UNION SELECT PIECE FROM ECR WHERE NUM=1 ORDER BY NCPT",
         {"41100000", "41100001", "F1"}},
        {"SELECT CPT1.NUM, CPT2.NUM FROM CPT AS CPT1, CPT AS CPT2 WHERE CPT1.NUM=CPT2.NUM+1 AND CPT2.NUM=1",
         {"2|1"}},
        {"SELECT NUM FROM CPT WHERE NUM IN (SELECT NUMCPT FROM ECR WHERE MT<0)", {"1"}},
        {"SELECT NUM FROM CPT WHERE NUM NOT IN (SELECT NUMCPT FROM ECR) ORDER BY NUM", {"4"}},
        {"SELECT NUM FROM CPT WHERE EXISTS (SELECT * FROM ECR WHERE ECR.NUMCPT=CPT.NUM AND AVANCE=9)", {"2"}},
        {"SELECT TOP 2 NUM, MT FROM ECR ORDER BY MT DESC", {"1|100", "3|25.5"}},
        // Over one table DISTINCTROW keeps every row, equal values included.
        {"SELECT DISTINCTROW NUMCPT FROM ECR ORDER BY NUMCPT", {"1", "1", "2", "3"}},
    });
}

TEST_F(JetSqlSemantics, TakesReservedWordsAsNames)
{
    db.exec("CREATE TABLE [TABLE] (NUM INTEGER PRIMARY KEY, [USER] TEXT COLLATE JET, [INDEX] INTEGER,"
            " [NO] INTEGER, [DATE] TEXT);"
            "INSERT INTO [TABLE] VALUES (1, 'Durand', 2, 7, '2020-01-15'), (2, 'dupont', 1, 8, '2020-02-01');");
    // T.USER and T.NO come without brackets after an alias, so the translator must cope with a
    // keyword there too.
    jetSemanticsCheck(db, {
        {"SELECT [USER], [INDEX], [NO] FROM [TABLE] WHERE [DATE]=#01/15/2020#", {"Durand|2|7"}},
        {"SELECT T.USER FROM [TABLE] AS T WHERE T.NO=8", {"dupont"}},
        {"SELECT [USER] FROM [TABLE] ORDER BY [INDEX]", {"dupont", "Durand"}},
    });
}

TEST_F(JetSqlSemantics, GroupsAndAggregates)
{
    // Account 1 has the amounts 100 and -40, giving a sum of 60 and an average of 30.
    // COUNT(DISTINCT DATE) is 3 because two entries share February 1, and COUNT(PIECE) is 3
    // because it skips the Null. SUM over no rows still returns one row, holding Null.
    jetSemanticsCheck(db, {
        {"SELECT NUMCPT, SUM(MT) AS [TOT], COUNT(*) AS N FROM ECR GROUP BY NUMCPT HAVING COUNT(*)>1", {"1|60|2"}},
        {"SELECT FIRST(LIBELLE), LAST(LIBELLE), MIN(DATE), MAX(MT), AVG(MT) FROM ECR WHERE NUMCPT=1",
         {"REPORT N° 1|Règlement dupont|2020-01-15|100|30"}},
        {"SELECT COUNT(DISTINCT DATE), COUNT(PIECE) FROM ECR", {"3|3"}},
        {"SELECT SUM(MT) AS TOT FROM ECR WHERE NUM=0", {"Null"}},
    });
}

TEST_F(JetSqlSemantics, RunsActionQueries)
{
    db.exec("CREATE TABLE TITRE (CODETITRE INTEGER, NOMTITRE TEXT COLLATE JET);");
    db.jet(QStringLiteral("INSERT INTO TITRE VALUES(1,'Chère Madame,')"));
    // The column list is in another order than the table's, so values must follow the list: LIB
    // goes to NOMTITRE and NUM+10 to CODETITRE.
    db.jet(QStringLiteral("INSERT INTO TITRE (NOMTITRE, CODETITRE) SELECT LIB, NUM+10 FROM CPT WHERE NUM<3"));
    // Only 'Chère Madame,' ends with a comma, so the other two names stay whole.
    db.jet(QStringLiteral("UPDATE TITRE SET NOMTITRE=LEFT(NOMTITRE, LEN(NOMTITRE) - 1) WHERE RIGHT(NOMTITRE,1) = ','"));
    jetSemanticsCheck(db, {{"SELECT CODETITRE, NOMTITRE FROM TITRE ORDER BY CODETITRE",
                            {"1|Chère Madame", "11|Éric Dupont", "12|eric martin"}}});

    // Through a join: only the target table changes, each row from its joined row.
    db.jet(QStringLiteral("UPDATE ECR INNER JOIN CPT ON CPT.NUM = ECR.NUMCPT SET ECR.PIECE = CPT.NCPT, "
                          "ECR.AVANCE = ECR.AVANCE + 1 WHERE CPT.CLASSE='4112' AND ECR.MT>0"));
    // Entries 1 and 3 take the number of their own account and count up from 0 to 1 and from 9 to
    // 10. Entry 2 is left out by its negative amount, entry 4 by its account's empty CLASSE.
    jetSemanticsCheck(db, {{"SELECT NUM, PIECE, AVANCE FROM ECR ORDER BY NUM",
                            {"1|41100000|1", "2|R|Null", "3|41100001|10", "4|Null|0"}}});
    // CPT only helps to choose the rows here. Entry 2, with -40 on Éric Dupont's account, is the
    // one that meets all the conditions.
    db.jet(QStringLiteral("DELETE ECR.* FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CPT.LIB LIKE 'eric*' AND MT<0"));
    jetSemanticsCheck(db, {{"SELECT NUM FROM ECR ORDER BY NUM", {"1", "3", "4"}}});
    db.jet(QStringLiteral("DELETE * FROM ECR WHERE LIBELLE=NULL"));
    jetSemanticsCheck(db, {{"SELECT COUNT(*) FROM ECR", {"2"}}});
}

TEST_F(JetSqlSemantics, BindsPlaceholdersInJetOrderWhateverMoves)
{
    // The join's condition comes first in Jet's text, and after the SET values once written.
    db.jet(QStringLiteral("UPDATE ECR INNER JOIN CPT ON CPT.NUM = ECR.NUMCPT AND CPT.TYPE = ? "
                          "SET ECR.LIBELLE = ? WHERE ECR.NUM = ?"),
           {2, QStringLiteral("lu"), 4});
    // The values 2, 'lu' and 4 belong to TYPE, LIBELLE and NUM in that order. If they followed the
    // written SQLite text instead, LIBELLE would get 2 and TYPE would be compared with 'lu', so
    // entry 4 would keep its Null.
    jetSemanticsCheck(db, {{"SELECT LIBELLE FROM ECR WHERE NUM=4", {"lu"}}});
    const QStringList found = db.jet(QStringLiteral("SELECT NUM FROM CPT WHERE LIB LIKE ? AND NUM<>?"),
                                     {QStringLiteral("ERIC*"), 1});
    // 'ERIC*' matches accounts 1 and 2, and the second value removes account 1.
    EXPECT_EQ(jetSemanticsRows(found), "2");
}

} // namespace
} // namespace platform::db::jetsqltest
