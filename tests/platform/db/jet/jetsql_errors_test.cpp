// Texts Jet would refuse get Jet's error number and French text; no text makes the translator
// fail any other way; a function failing at run time hands its VB error back.
#include "jetsql_fixture.h"

namespace platform::db::jetsqltest {
namespace {

// Feeds faulty Jet texts to TranslateJetSql and TranslateJetCriteria and compares the number and
// description of the Error they throw with the expected pair. The refusal tests walk a table of
// cases, and a text that is accepted counts as a failure. The truncation test accepts an Error as
// a good outcome and otherwise has the fixture's SQLite connection prepare the translated text.
// The last test runs translated texts until SQLite fails, then turns SQLite's message back into an
// Error through JetFunctionError.
struct JetErrorCase {
    const char* jet;
    int number;
    // Compared in full with the description as UTF-8, so accents, spacing and quotes all count.
    const char* message;
};

TEST(JetSqlErrors, RefusesMalformedTextsWithJetErrors)
{
    // The clause where reading stops selects the number, and 3075 messages quote the expression as
    // typed, only as far as the offending word. For NUM=1 NUMCPT=2 ORDER BY NUM the quote is
    // 'NUM=1 NUMCPT', without =2 or the ORDER BY. The date #13/45/2020# is refused because neither
    // 13 nor 45 can be a month, so reading it day first does not help.
    const JetErrorCase cases[] = {
        {"", 3129, "Instruction SQL non valide ; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' ou 'UPDATE' attendu."},
        {"SELEC * FROM ECR", 3129,
         "Instruction SQL non valide ; 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' ou 'UPDATE' attendu."},
        {"SELECT * FROM", 3131, "Erreur de syntaxe dans la clause FROM."},
        {"SELECT * FROM ECR,", 3131, "Erreur de syntaxe dans la clause FROM."},
        {"SELECT * FROM ECR WHERE NUM=", 3075, "Erreur de syntaxe (opérateur absent) dans l'expression 'NUM='."},
        {"SELECT * FROM ECR WHERE NUM=1 NUMCPT=2 ORDER BY NUM", 3075,
         "Erreur de syntaxe (opérateur absent) dans l'expression 'NUM=1 NUMCPT'."},
        {"SELECT * FROM ECR WHERE (NUM=1", 3075, "Erreur de syntaxe (opérateur absent) dans l'expression '(NUM=1'."},
        {"SELECT * FROM ECR WHERE LIB='abc", 3075, "Erreur de syntaxe dans la chaîne dans l'expression 'LIB='abc'."},
        {"SELECT * FROM ECR WHERE DATE=#13/45/2020#", 3075,
         "Erreur de syntaxe dans la date dans l'expression 'DATE=#13/45/2020#'."},
        {"SELECT * FROM ECR WHERE DATE=#01/31/2020", 3075,
         "Erreur de syntaxe dans la date dans l'expression 'DATE=#01/31/2020'."},
        {"SELECT * FROM ECR WHERE [NUM=1", 3126, "Nom entre crochets non valide '[NUM=1'."},
        {"SELECT * FROM ECR WHERE FOO(NUM)=1", 3085, "Fonction 'FOO' non définie dans l'expression."},
        {"SELECT LEFT(LIB) FROM CPT", 3075,
         "Nombre d'arguments incorrect utilisé avec la fonction dans l'expression 'LEFT(LIB)'."},
        {"SELECT * FROM ECR ORDER NUM", 3138, "Erreur de syntaxe dans la clause ORDER BY."},
        {"SELECT * FROM ECR ORDER BY", 3138, "Erreur de syntaxe dans la clause ORDER BY."},
        {"SELECT * FROM A INNER JOIN B WHERE X=1", 3135, "Erreur de syntaxe dans l'opération JOIN."},
        {"SELECT * FROM ECR; DELETE * FROM ECR", 3142, "Caractères trouvés après la fin de l'instruction SQL."},
        {"INSERT INTO T (A, B VALUES (1, 2)", 3134, "Erreur de syntaxe dans l'instruction INSERT INTO."},
        {"INSERT T VALUES (1)", 3134, "Erreur de syntaxe dans l'instruction INSERT INTO."},
        {"UPDATE ECR AVANCE=1", 3144, "Erreur de syntaxe dans l'instruction UPDATE."},
        {"UPDATE ECR SET AVANCE=", 3144, "Erreur de syntaxe dans l'instruction UPDATE."},
        // Two tables set by one UPDATE are not translated.
        {"UPDATE A INNER JOIN B ON A.X=B.X SET A.Y=1, B.Z=2", 3144, "Erreur de syntaxe dans l'instruction UPDATE."},
        {"DELETE * FROM A INNER JOIN B ON A.X=B.X", 3128,
         "Spécifiez la table contenant les enregistrements à supprimer."},
    };
    for (const JetErrorCase& c : cases) {
        try {
            TranslateJetSql(QString::fromUtf8(c.jet));
            // Reached only when nothing was thrown. ADD_FAILURE records the text and lets the loop
            // go on, while an exception of another type escapes the handler and ends the test.
            ADD_FAILURE() << "accepted: " << c.jet;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.jet;
            EXPECT_EQ(e.description().toStdString(), c.message) << c.jet;
        }
    }
}

TEST(JetSqlErrors, RefusesMalformedCriteriaAsFindFirstDoes)
{
    // Criteria faults share the number 3077, and their messages end at the word expression without
    // quoting the text. February 30 is refused although both numbers are small, since 30 is
    // neither a day of that month nor a month.
    const JetErrorCase cases[] = {
        {"NUM=", 3077, "Erreur de syntaxe (opérateur absent) dans l'expression."},
        {"NUM=1 2", 3077, "Erreur de syntaxe (opérateur absent) dans l'expression."},
        {"LCODE='L22", 3077, "Erreur de syntaxe dans la chaîne dans l'expression."},
        {"DATE=#02/30/2011#", 3077, "Erreur de syntaxe dans la date dans l'expression."},
    };
    for (const JetErrorCase& c : cases) {
        try {
            TranslateJetCriteria(QString::fromUtf8(c.jet));
            ADD_FAILURE() << "accepted: " << c.jet;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), c.number) << c.jet;
            EXPECT_EQ(e.description().toStdString(), c.message) << c.jet;
        }
    }
}

// Every cut of real statements either raises the layer's error or translates into a text
// SQLite can read.
TEST(JetSqlErrors, NeverFailsOtherwiseOnTruncatedTexts)
{
    // No tables are created: readable() only prepares a text and accepts a missing table or
    // column, so a single connection serves every cut unchanged.
    JetSqlDatabase db;
    const char* const statements[] = {
        "SELECT B.*, PROP.LIB AS PROPLIB, CSTR(IIf(IsNull([NO]), '', [NO])) + ' ' +I.ADR AS ADRESSE FROM (((BAIL AS B "
        "INNER JOIN CPT AS PROP ON PROP.NUM = B.NUMPROP) LEFT JOIN LOT AS L ON L.NUM = B.NUMLOT) LEFT JOIN IMMEUBLE AS "
        "I ON I.NUM = L.NUMIMM) WHERE B.DTFIN<=#12/31/2020# AND NOT B.X IN (1,2) ORDER BY NOBAIL DESC",
        "UPDATE ECR INNER JOIN CPT ON CPT.NUM=ECR.NUMCPT SET ECR.PIECE=\"x\" & CPT.NCPT WHERE MT BETWEEN -1 AND 2^3",
        "DELETE * FROM CPT WHERE NUM NOT IN (SELECT NUMLIEN FROM TACHES WHERE CLO=0 OR CLO=NULL) AND LIB LIKE '[!a]*'",
        "INSERT INTO T (A, [B C]) SELECT TOP 3 X MOD 2, Y\\2 FROM U WHERE EXISTS (SELECT * FROM V) GROUP BY X HAVING "
        "COUNT(*)>1",
    };
    for (const char* statement : statements) {
        const QString text = QString::fromUtf8(statement);
        // Both ends are included, so the empty text and the whole statement are tried too. Some
        // cuts are complete statements themselves, such as the first 17 characters of the third
        // one, DELETE * FROM CPT.
        for (int length = 0; length <= text.size(); ++length) {
            try {
                const SqlTranslation t = TranslateJetSql(text.left(length));
                EXPECT_TRUE(db.readable(t.sql)) << qPrintable(text.left(length)) << " -> " << qPrintable(t.sql);
            } catch (const Error&) {
            }
        }
    }
}

TEST(JetSqlErrors, RefusesNestingBeyondReasonWithoutExhaustingTheStack)
{
    // Each text repeats one kind of nesting 100000 times: parentheses in a condition, NOT, unary
    // minus, and parentheses in FROM. Unbounded recursion would overflow the stack, which no catch
    // clause can handle. The parentheses are never closed, so the complexity error has to come
    // before the 3075 that a missing parenthesis gives in a short text.
    const QString texts[] = {
        QStringLiteral("SELECT * FROM T WHERE ") + QString(100000, QLatin1Char('(')),
        QStringLiteral("SELECT * FROM T WHERE ") + QStringLiteral("NOT ").repeated(100000) + QStringLiteral("X"),
        QStringLiteral("SELECT ") + QStringLiteral("- ").repeated(100000) + QStringLiteral("1"),
        QStringLiteral("SELECT * FROM ") + QString(100000, QLatin1Char('(')) + QStringLiteral("T"),
    };
    for (const QString& text : texts) {
        try {
            TranslateJetSql(text);
            // Only the first 40 characters are printed, as the whole text would flood the report.
            ADD_FAILURE() << "accepted: " << qPrintable(text.left(40));
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 3360);
            EXPECT_EQ(e.description().toStdString(), "Requête trop complexe.");
        }
    }
    // Nesting the system's texts use stays well inside the limit.
    const QString nested = QString(40, QLatin1Char('(')) + QStringLiteral("A=1") + QString(40, QLatin1Char(')'));
    // Forty pairs of redundant parentheses are accepted and none is written back.
    EXPECT_EQ(TranslateJetCriteria(nested).toStdString(), "A = 1");
}

TEST(JetSqlErrors, HandsBackTheErrorOfAFunction)
{
    JetSqlDatabase db;
    // With a number on one side, + wants a number on the other, and 'abc' is not one. The text
    // must still prepare, because the fixture records a failure of its own for a text that does
    // not; the error has to come while stepping.
    const QString mismatch = db.failure(QStringLiteral("SELECT 'abc'+1"));
    const std::optional<Error> typeError = JetFunctionError(mismatch);
    // ASSERT stops the test here, since reading an empty optional below would be undefined
    // behaviour.
    ASSERT_TRUE(typeError.has_value()) << qPrintable(mismatch);
    EXPECT_EQ(typeError->number(), 13);
    EXPECT_EQ(typeError->description().toStdString(), "Incompatibilité de type");

    // SQLite's own division by zero gives NULL without an error, so this error comes from the
    // function that stands in for the operator.
    const std::optional<Error> division = JetFunctionError(db.failure(QStringLiteral("SELECT 1/0")));
    ASSERT_TRUE(division.has_value());
    EXPECT_EQ(division->number(), 11);

    // A message of SQLite's own gives no value, which lets a caller tell it from an error raised
    // by a function.
    EXPECT_FALSE(JetFunctionError(QStringLiteral("no such table: ECR")).has_value());
}

} // namespace
} // namespace platform::db::jetsqltest
