/*
 * Exercises a database from creation and opening to closing: the error numbers raised, action
 * queries with their checks, transactions, SELECT INTO, engine SQL and read-only access. Most
 * tests build their file in the scratch folder, run statements through Execute and read the
 * outcome back with a recordset, RecordsAffected or the table definitions. Failures are compared
 * by number through ErrorOf, where 0 means that nothing was raised. Several tests depend on the
 * order of their statements, because each one changes the table the next one is checked against.
 */
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/files/workspace.h"
#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"

#include <QFile>


namespace {

class DatabaseTest : public dbtest::DbTest {};

// The file is closed when the function returns, so the bytes are on disk before the test opens it.
// A failed ASSERT here leaves only this function, not the calling test.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST_F(DatabaseTest, OpeningFailuresCarryJetNumbers)
{
    WriteFile(Path("TEXTE.MDB"), "Ceci n'est pas une base de données, mais un texte assez long pour un en-tête.");
    // SQLite by itself accepts a zero-byte file as a new, empty database; this layer must refuse
    // it with 3343 like any other foreign file.
    WriteFile(Path("VIDE.MDB"), "");
    CreateEntries("EXISTE.MDB").Close();
    // Each call is kept as a function so that it runs inside ErrorOf, one at a time, and a wrong
    // number is reported with the name of its case. A missing file and a missing folder have
    // different numbers, 3024 and 3044.
    const struct {
        const char* what;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"missing file", [&] { Database::Open(Path("ABSENT.MDB")); }, 3024},
        {"missing folder", [&] { Database::Open(Path("NOPE/KVB.MDB")); }, 3044},
        {"not a database", [&] { Database::Open(Path("TEXTE.MDB")); }, 3343},
        {"empty file", [&] { Database::Open(Path("VIDE.MDB")); }, 3343},
        {"create over a file", [&] { Database::Create(Path("EXISTE.MDB")); }, 3204},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
}

TEST_F(DatabaseTest, DamagedFileIsUnrecognized)
{
    Database db = CreateEntries();
    db.Execute("INSERT INTO ECR (NOECR) VALUES (1)");
    // Closed before the header is overwritten, so that the next open has to read the damaged bytes
    // from the file.
    db.Close();
    QFile file(Path("KVB.MDB"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(0);
    file.write(QByteArray(100, 'x')); // the header SQLite recognises a database by
    file.close();
    // Opening and reading are tried together because SQLite may not read the header until the
    // first access; the test accepts the error from either step.
    const int error = ErrorOf([&] {
        Database damaged = Database::Open(Path("KVB.MDB"));
        damaged.OpenRecordset("ECR");
    });
    EXPECT_EQ(error, 3343);
}

TEST_F(DatabaseTest, UnknownNamesAndMisuse)
{
    Database db = CreateEntries();
    AddEntry(db, 1, "411000", 10);
    // The recordset stands on a row, so the two unknown field cases fail on the field and not for
    // want of a current record.
    Recordset rs = db.OpenRecordset("SELECT * FROM ECR");
    // The numbers from 3000 up are Jet's own. 13, 11 and 91 are the Visual Basic run-time errors
    // for a type mismatch, a division by zero and an object that was never set.
    const struct {
        const char* what;
        std::function<void()> call;
        int error;
    } cases[] = {
        {"unknown table", [&] { db.OpenRecordset("PASLA"); }, 3078},
        {"unknown table in SQL", [&] { db.OpenRecordset("SELECT * FROM PASLA"); }, 3078},
        {"unknown field", [&] { rs.Value("PASLA"); }, 3265},
        {"unknown field by position", [&] { rs.Value(99); }, 3265},
        {"select given to Execute", [&] { db.Execute("SELECT * FROM ECR"); }, 3065},
        {"table-type on SQL", [&] { db.OpenRecordset("SELECT * FROM ECR", db::dbOpenTable); }, 3219},
        {"missing parameter", [&] { db.Execute("DELETE FROM ECR WHERE NOECR = ?"); }, 3061},
        {"a text added to a number", [&] { db.Execute("UPDATE ECR SET NOECR = 'abc' + 1"); }, 13},
        {"a division by zero", [&] { db.Execute("UPDATE ECR SET NOECR = 1 / 0"); }, 11},
        {"nothing", [&] { Database().Name(); }, 91},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.call), c.error) << c.what;
}

TEST_F(DatabaseTest, ClosedObjectsAreInvalid)
{
    Database db = CreateEntries();
    AddEntry(db, 1, "411000", 10);
    Recordset rs = db.OpenRecordset("ECR");
    db::TableDef table = db.TableDefs().Item("ECR");
    // A copy shares the state of the original: closing db also closes copy, and the recordset and
    // table definition obtained earlier raise 3420 from then on.
    Database copy = db;
    db.Close();
    EXPECT_FALSE(copy.IsOpen());
    EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), 3420);
    EXPECT_EQ(ErrorOf([&] { copy.Execute("DELETE FROM ECR"); }), 3420);
    EXPECT_EQ(ErrorOf([&] { table.Fields().Count(); }), 3420);
}

TEST_F(DatabaseTest, ExecuteBindsParametersAndCountsRows)
{
    Database db = CreateEntries();
    // Odd numbers get account 411000 and even ones 512000, so the update touches rows 1, 3 and 5.
    // The amounts run from 10 to 50, and the later delete above 25 takes 30, 40 and 50.
    for (int i = 1; i <= 5; ++i)
        AddEntry(db, i, i % 2 ? "411000" : "512000", i * 10.0);
    // A quote in a bound value is only data.
    db.Execute("UPDATE ECR SET LIBELLE = ? WHERE CPT = ?", {QStringLiteral("l'acompte"), QStringLiteral("411000")});
    EXPECT_EQ(db.RecordsAffected(), 3);
    Recordset rs =
        db.OpenRecordset("SELECT * FROM ECR WHERE LIBELLE = ?", db::dbOpenSnapshot, {QStringLiteral("L'ACOMPTE")});
    // In DAO a snapshot counts the rows visited so far, so the count is complete only after moving
    // to the last one.
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 3); // Jet's collation: case folded
    db.Execute("DELETE FROM ECR WHERE MT > ?", {25.0});
    EXPECT_EQ(db.RecordsAffected(), 3);
}

TEST_F(DatabaseTest, ActionQueriesMakeTheChecksOfUpdate)
{
    Database db = Database::Create(Path("KVB.MDB"));
    db.Execute("CREATE TABLE CLIENT (NUM COUNTER, NOM TEXT(4) NOT NULL, CODE TEXT(5), NOTE MEMO)");
    // Allows an empty text in NOTE, which the insert of 'WXYZ' below relies on.
    db.TableDefs().Item("CLIENT").Fields()["NOTE"].SetAllowZeroLength(true);
    db.Execute("INSERT INTO CLIENT (NOM, CODE) VALUES ('ABCD', 'C1')");
    db.Execute("CREATE TABLE SOURCE (NOM TEXT(20))");
    db.Execute("INSERT INTO SOURCE (NOM) VALUES ('EF')");
    // Nine characters, too long for both NOM (4) and CODE (5). It comes after 'EF', which fits, so
    // the INSERT ... SELECT meets a good row before the bad one.
    db.Execute("INSERT INTO SOURCE (NOM) VALUES ('TROP LONG')");
    // The length is checked on the value actually stored, whether it is bound, literal, selected
    // or computed: NOM & 'E' turns ABCD into five characters for a field of four. 3163 is a value
    // too long, 3314 a required field left Null. The last two cases succeed, and the second of
    // them changes the row the first one added.
    const struct {
        const char* sql;
        QList<Variant> parameters;
        int error;
    } cases[] = {
        {"INSERT INTO CLIENT (NOM) VALUES (?)", {Variant("DUPONT")}, 3163},
        {"INSERT INTO CLIENT (NOM) VALUES ('DUPONT')", {}, 3163},
        {"INSERT INTO CLIENT (CODE) VALUES ('C2')", {}, 3314},
        {"INSERT INTO CLIENT (NOM) SELECT NOM FROM SOURCE", {}, 3163},
        {"UPDATE CLIENT SET NOM = NOM & 'E'", {}, 3163},
        {"UPDATE CLIENT SET NOM = Null", {}, 3314},
        {"UPDATE CLIENT INNER JOIN SOURCE ON CLIENT.NOM <> SOURCE.NOM SET CLIENT.CODE = SOURCE.NOM "
         "WHERE SOURCE.NOM LIKE 'TROP*'",
         {},
         3163},
        {"INSERT INTO CLIENT (NOM, CODE, NOTE) VALUES ('WXYZ', 'C3', '')", {}, 0},
        {"UPDATE CLIENT SET CODE = 'C4' WHERE NOM = 'WXYZ'", {}, 0},
    };
    for (const auto& c : cases) {
        const int error = ErrorOf([&] { db.Execute(c.sql, c.parameters, db::dbFailOnError); });
        EXPECT_EQ(error, c.error) << c.sql;
        // A failed statement must also reset the count to 0 rather than keep the one from the
        // statement before it.
        EXPECT_EQ(db.RecordsAffected(), error ? 0 : 1) << c.sql;
    }
    // A refused statement leaves nothing behind, even the rows it wrote before the bad one.
    Recordset rs = db.OpenRecordset("SELECT NOM, CODE FROM CLIENT ORDER BY NUM");
    EXPECT_EQ(rs.Value("CODE").text(), "C1");
    rs.MoveLast();
    // ABCD and WXYZ are the only rows: had the refused INSERT ... SELECT kept its first row, 'EF'
    // would make a third.
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Value("CODE").text(), "C4");
    // Without dbFailOnError Jet refuses such a value all the same.
    EXPECT_EQ(ErrorOf([&] { db.Execute("UPDATE CLIENT SET CODE = 'CODE TROP LONG'"); }), 3163);
}

TEST_F(DatabaseTest, AStatementRunAgainChecksTheFieldsAsTheyAreNow)
{
    Database db = Database::Create(Path("KVB.MDB"));
    db.Execute("CREATE TABLE CLIENT (NUM COUNTER, CODE TEXT(5))");
    db.Execute("INSERT INTO CLIENT (CODE) VALUES ('C1')");
    // The same text is run each time, so a statement kept from an earlier run could be used again.
    // The field goes from 5 to 10 to 3 characters, and the 8-character value is refused, then
    // accepted.
    const QString update = QStringLiteral("UPDATE CLIENT SET CODE = ?");
    db.Execute(update, {Variant("ABCDE")});
    EXPECT_EQ(ErrorOf([&] { db.Execute(update, {Variant("ABCDEFGH")}); }), 3163);
    db.Execute("ALTER TABLE CLIENT ALTER COLUMN CODE TEXT(10)");
    EXPECT_EQ(ErrorOf([&] { db.Execute(update, {Variant("ABCDEFGH")}); }), 0);
    db.Execute("ALTER TABLE CLIENT ALTER COLUMN CODE TEXT(3)");
    EXPECT_EQ(ErrorOf([&] { db.Execute(update, {Variant("ABCD")}); }), 3163);
    // Shortening the field to 3 leaves the stored text as it was: the 8 characters written while
    // the limit was 10 are still there.
    EXPECT_EQ(db.OpenRecordset("SELECT CODE FROM CLIENT").Value("CODE").text(), "ABCDEFGH");
}

// A statement kept from an earlier run is not trusted past a rollback that took its table away or
// undid a change of its field, nor past the database's closing: the definitions found then are
// the ones checked.
TEST_F(DatabaseTest, AStatementRunAgainAfterARollbackOrAReopening)
{
    Database db = Database::Create(Path("KVB.MDB"));
    const QString insert = QStringLiteral("INSERT INTO CLIENT (CODE) VALUES (?)");
    platform::db::Workspace& workspace = platform::db::Workspace::Default();
    // Creating a table belongs to the transaction too. The rollback removes CLIENT along with its
    // row, so the same insert then fails with 3078, an unknown table.
    workspace.BeginTrans();
    db.Execute("CREATE TABLE CLIENT (NUM COUNTER, CODE TEXT(10))");
    db.Execute(insert, {Variant("ABCDEFGH")});
    workspace.Rollback();
    EXPECT_EQ(ErrorOf([&] { db.Execute(insert, {Variant("ABCDEFGH")}); }), 3078);
    db.Execute("CREATE TABLE CLIENT (NUM COUNTER, CODE TEXT(3))");
    EXPECT_EQ(ErrorOf([&] { db.Execute(insert, {Variant("ABCD")}); }), 3163);
    // Inside the transaction the field takes 10 characters and the insert passes; after the
    // rollback the limit is 3 again and ABCD, with 4, is refused.
    workspace.BeginTrans();
    db.Execute("ALTER TABLE CLIENT ALTER COLUMN CODE TEXT(10)");
    db.Execute(insert, {Variant("ABCDEFGH")});
    workspace.Rollback();
    EXPECT_EQ(ErrorOf([&] { db.Execute(insert, {Variant("ABCD")}); }), 3163);
    db.Execute(insert, {Variant("ABC")});
    db.Close();
    // The field is widened through a separate handle while db is closed, so the reopened database
    // has to find the new length in the file.
    Database::Open(Path("KVB.MDB")).Execute("ALTER TABLE CLIENT ALTER COLUMN CODE TEXT(10)");
    db = Database::Open(Path("KVB.MDB"));
    EXPECT_EQ(ErrorOf([&] { db.Execute(insert, {Variant("ABCDEFGH")}); }), 0);
    // Two rows are expected: ABC and the ABCDEFGH inserted after the reopening. The two earlier
    // ABCDEFGH rows went with their rollbacks.
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) AS N FROM CLIENT WHERE CODE IN ('ABC', 'ABCDEFGH')").Value("N").number(), 2);
}

TEST_F(DatabaseTest, DuplicatesSkippedUnlessFailOnError)
{
    Database db = Database::Create(Path("KVB.MDB"));
    db.Execute("CREATE TABLE T (CODE TEXT(10), LIB TEXT(20))");
    db.Execute("CREATE UNIQUE INDEX CODE ON T(CODE)");
    db.Execute("INSERT INTO T (CODE, LIB) VALUES ('A', 'un')");
    // As Jet without dbFailOnError: the duplicate row is left out, no error.
    db.Execute("INSERT INTO T (CODE, LIB) VALUES ('a', 'deux')");
    EXPECT_EQ(db.RecordsAffected(), 0);
    EXPECT_EQ(ErrorOf([&] { db.Execute("INSERT INTO T (CODE, LIB) VALUES ('A', 'trois')", db::dbFailOnError); }), 3022);
    Recordset rs = db.OpenRecordset("T");
    EXPECT_EQ(rs.RecordCount(), 1);
}

TEST_F(DatabaseTest, SelectIntoTakesFieldTypesFromTheCatalogue)
{
    Database db = CreateEntries();
    AddEntry(db, 1, "411000", 10.5);
    AddEntry(db, 2, "411000", 4.5);
    // Mixes plain fields, a computed number and a constant, because each gets its definition
    // differently: CPT keeps its length of 8, NOECR * 2 stays a Long and the text constant gets
    // the full 255.
    db.Execute("SELECT NUM, CPT, DATE, MT, NOECR * 2 AS DOUBLE_NO, 'X' AS CODE INTO COPIE FROM ECR");
    EXPECT_EQ(db.RecordsAffected(), 2);
    db::FieldCollection fields = db.TableDefs().Item("COPIE").Fields();
    // The types are DAO's numbers: 4 Long, 7 Double, 8 Date and 10 Text.
    const struct {
        const char* name;
        int type;
        int size;
    } expected[] = {
        {"NUM", 4, 4}, {"CPT", 10, 8}, {"DATE", 8, 8}, {"MT", 7, 8}, {"DOUBLE_NO", 4, 4}, {"CODE", 10, 255},
    };
    ASSERT_EQ(fields.Count(), 6);
    for (const auto& e : expected) {
        EXPECT_EQ(fields[e.name].Type(), e.type) << e.name;
        EXPECT_EQ(fields[e.name].Size(), e.size) << e.name;
    }
    EXPECT_EQ(fields["NUM"].Attributes() & db::dbAutoIncrField, 0); // a counter arrives as a Long
    // The target must not exist yet; a second SELECT INTO raises 3010 instead of replacing the
    // table.
    EXPECT_EQ(ErrorOf([&] { db.Execute("SELECT * INTO COPIE FROM ECR"); }), 3010);
}

// dbSQLPassThrough hands the engine's own SQL over as written (window functions here), values bound.
TEST_F(DatabaseTest, PassThroughRunsTheEnginesOwnSql)
{
    Database db = CreateEntries();
    for (int i = 1; i <= 3; ++i)
        AddEntry(db, i, QStringLiteral("411"), i * 10);
    db.Execute("UPDATE ECR SET LIBELLE = ?1 WHERE NUM = ?2", {QStringLiteral("MODIFIÉ"), 2}, db::dbSQLPassThrough);
    EXPECT_EQ(db.RecordsAffected(), 1);
    // A dynaset is asked for, but engine SQL comes back as a read-only snapshot. RUN adds the
    // amounts in NUM order: 10, then 30, then 60.
    Recordset rs = db.OpenRecordset("SELECT NUM, LIBELLE, [DATE], SUM(MT) OVER (ORDER BY NUM) AS RUN FROM ECR ORDER BY NUM",
                                    db::dbOpenDynaset, db::dbSQLPassThrough);
    EXPECT_EQ(rs.Type(), db::dbOpenSnapshot);
    EXPECT_FALSE(rs.Updatable());
    const double running[] = {10, 30, 60};
    for (const double expected : running) {
        ASSERT_FALSE(rs.Eof());
        EXPECT_EQ(rs.Value("RUN").number(), expected);
        rs.MoveNext();
    }
    rs.MoveFirst();
    rs.MoveNext();
    EXPECT_EQ(rs.Value("LIBELLE").text(), QStringLiteral("MODIFIÉ"));
    // AddEntry derives the day from the entry number, 1 + 2 % 28 = 3 for the second row. The value
    // must come back as a date, not in the form the engine stores.
    EXPECT_EQ(rs.Value("DATE"), Variant(QDate(2024, 1, 3))); // typed from its table's field
    // Without it, the text is Jet SQL, which knows no window.
    EXPECT_NE(ErrorOf([&] { db.OpenRecordset("SELECT NUM, SUM(MT) OVER () AS RUN FROM ECR", db::dbOpenSnapshot); }), 0);
}

TEST_F(DatabaseTest, ReadOnlyOpenRefusesWrites)
{
    CreateEntries().Close();
    // The third argument opens the file read-only. Both ways of writing are refused with 3027: a
    // statement through Execute and a new record in a recordset.
    Database db = Database::Open(Path("KVB.MDB"), false, true);
    EXPECT_TRUE(db.ReadOnly());
    EXPECT_EQ(ErrorOf([&] { db.Execute("DELETE FROM ECR"); }), 3027);
    Recordset rs = db.OpenRecordset("ECR");
    EXPECT_FALSE(rs.Updatable());
    EXPECT_EQ(ErrorOf([&] { rs.AddNew(); }), 3027);
}

TEST_F(DatabaseTest, SeveralDatabasesAtOnce)
{
    Database current = CreateEntries("KVB.MDB");
    QDir().mkpath(Path("ANT"));
    // Same file name in another folder: the two databases must stay apart, so the one entry added
    // to the first and the two added to the second are counted separately.
    Database closed = CreateEntries("ANT/KVB.MDB");
    AddEntry(current, 1, "411000", 1);
    AddEntry(closed, 1, "411000", 1);
    AddEntry(closed, 2, "411000", 1);
    EXPECT_EQ(current.OpenRecordset("ECR").RecordCount(), 1);
    EXPECT_EQ(closed.OpenRecordset("ECR").RecordCount(), 2);
    EXPECT_EQ(closed.Name(), Path("ANT/KVB.MDB"));
}

} // namespace
