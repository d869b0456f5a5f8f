#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/statements/nativestatement.h"
#include "platform/db/files/workspace.h"

namespace {

class NativeStatementTest : public dbtest::DbTest {};

// One prepared statement run many times, its rows read as plain values, its writes seen by the
// recordsets of the same database.
TEST_F(NativeStatementTest, RunsManyTimesAndItsWritesShow)
{
    Database db = CreateEntries();
    for (int i = 1; i <= 3; ++i)
        AddEntry(db, i, QStringLiteral("411"), i * 10);
    Recordset shown = db.OpenRecordset("SELECT NUM, MT FROM ECR ORDER BY NUM", db::dbOpenDynaset);
    EXPECT_EQ(shown.Value("MT").number(), 10);

    db::NativeStatement write(db, "UPDATE ECR SET MT = ?1, LIBELLE = ?2 WHERE NUM = ?3");
    for (int num = 1; num <= 3; ++num) {
        write.BindNumber(1, num * 1.5);
        write.BindValue(2, num == 2 ? Variant::Null() : Variant(QStringLiteral("É%1").arg(num)));
        write.BindInteger(3, num);
        EXPECT_EQ(write.Run(), 1);
    }
    EXPECT_EQ(shown.Value("MT").number(), 1.5);

    db::NativeStatement read(db, "SELECT NUM, MT, LIBELLE FROM ECR WHERE NUM >= ?1 ORDER BY NUM");
    for (int pass = 0; pass < 2; ++pass) {
        read.BindInteger(1, 2);
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.Integer(0), 2);
        EXPECT_EQ(read.Number(1), 3.0);
        EXPECT_TRUE(read.IsNull(2));
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.Text(2), QStringLiteral("É3"));
        EXPECT_FALSE(read.Step()); // reset at its end: the next pass starts again
    }
}

// Statements of one text are kept between uses, yet each is its user's alone: two alive at once
// step apart, and one taken again starts without the bindings of its last user.
TEST_F(NativeStatementTest, AKeptStatementIsItsUsersAlone)
{
    Database db = CreateEntries();
    for (int i = 1; i <= 3; ++i)
        AddEntry(db, i, QStringLiteral("411"), i * 10);
    const char* text = "SELECT NOECR FROM ECR WHERE NOECR >= ?1 ORDER BY NOECR";
    {
        db::NativeStatement outer(db, text);
        outer.BindInteger(1, 1);
        ASSERT_TRUE(outer.Step());
        {
            db::NativeStatement inner(db, text);
            inner.BindInteger(1, 3);
            ASSERT_TRUE(inner.Step());
            EXPECT_EQ(inner.Integer(0), 3);
        }
        ASSERT_TRUE(outer.Step());
        EXPECT_EQ(outer.Integer(0), 2);
    }
    db::NativeStatement again(db, text);
    EXPECT_FALSE(again.Step()); // ?1 unbound is Null: no row
    again.BindInteger(1, 2);
    int rows = 0;
    while (again.Step())
        ++rows;
    EXPECT_EQ(rows, 2);
}

// A column added and taken back by a rollback: a statement of it kept meanwhile is not handed out
// again, so the next one fails where it is made, as code reading an older structure expects.
TEST_F(NativeStatementTest, AStructureTakenBackDropsTheKeptStatements)
{
    Database db = CreateEntries();
    AddEntry(db, 1, QStringLiteral("411"), 10);
    db::Workspace& workspace = db::Workspace::Default();
    workspace.BeginTrans();
    db.Execute("ALTER TABLE ECR ADD COLUMN EXTRA TEXT(10)");
    {
        db::NativeStatement read(db, "SELECT EXTRA FROM ECR");
        EXPECT_TRUE(read.Step());
    }
    workspace.Rollback();
    EXPECT_EQ(ErrorOf([&] { db::NativeStatement read(db, "SELECT EXTRA FROM ECR"); }), 3061);
}

// A statement that outlives its database's handle keeps the file open: it reads on, goes back to a
// live connection as it ends, and the file opens again afterwards with its rows.
TEST_F(NativeStatementTest, AStatementOutlivingItsHandleStaysSound)
{
    Database db = CreateEntries();
    AddEntry(db, 1, QStringLiteral("411"), 10);
    AddEntry(db, 2, QStringLiteral("411"), 20);
    {
        db::NativeStatement read(db, "SELECT NUM FROM ECR ORDER BY NUM");
        ASSERT_TRUE(read.Step());
        db.Close();
        ASSERT_TRUE(read.Step());
        EXPECT_EQ(read.Integer(0), 2);
    }
    Database again = Database::Open(Path(QStringLiteral("KVB.MDB")));
    db::NativeStatement count(again, "SELECT COUNT(*) FROM ECR");
    ASSERT_TRUE(count.Step());
    EXPECT_EQ(count.Integer(0), 2);
}

// A text bound in UTF-8 is the text a recordset reads back, accents and all.
TEST_F(NativeStatementTest, AUtf8TextReadsBackAsWritten)
{
    Database db = CreateEntries();
    AddEntry(db, 1, QStringLiteral("411"), 10);
    db::NativeStatement write(db, "UPDATE ECR SET LIBELLE = ?1 WHERE NUM = 1");
    const QByteArray text = QStringLiteral("PRÉ DE L'ÉTANG — 1").toUtf8();
    write.BindUtf8(1, text);
    EXPECT_EQ(write.Run(), 1);
    Recordset shown = db.OpenRecordset("SELECT LIBELLE FROM ECR WHERE NUM = 1", db::dbOpenSnapshot);
    EXPECT_EQ(shown.Value("LIBELLE").text(), QStringLiteral("PRÉ DE L'ÉTANG — 1"));
}

// Read by a field's type, a column gives what the recordset gives: a date from its stored text, a
// Null, a number stored in a text field as its text.
TEST_F(NativeStatementTest, ValuesReadAsTheRecordsetReadsThem)
{
    Database db = CreateEntries();
    AddEntry(db, 1, QStringLiteral("411"), 10);
    db.Execute("INSERT INTO ECR (NOECR, LIBELLE) VALUES (2, NULL)");
    db::NativeStatement(db, "UPDATE ECR SET CPT = 412 WHERE NOECR = 2").Run();
    Recordset shown = db.OpenRecordset("SELECT DATE, CPT, LIBELLE FROM ECR ORDER BY NUM", db::dbOpenSnapshot);
    db::NativeStatement read(db, "SELECT \"DATE\", CPT, LIBELLE FROM ECR ORDER BY NUM");
    const db::DaoType types[] = {db::DaoType::Date, db::DaoType::Text, db::DaoType::Text};
    for (; !shown.Eof(); shown.MoveNext()) {
        ASSERT_TRUE(read.Step());
        for (int column = 0; column < 3; ++column) {
            const Variant expected = shown.Value(column);
            const Variant value = read.Value(column, types[column]);
            EXPECT_EQ(value.type(), expected.type()) << column;
            EXPECT_EQ(value, expected) << column;
        }
    }
    EXPECT_FALSE(read.Step());
}

TEST_F(NativeStatementTest, FailuresCarryJetNumbers)
{
    CreateEntries().Close();
    Database readOnly = Database::Open(Path("KVB.MDB"), false, true);
    EXPECT_EQ(ErrorOf([&] { db::NativeStatement write(readOnly, "DELETE FROM ECR"); }), 3027);
    EXPECT_NE(ErrorOf([&] { db::NativeStatement unknown(readOnly, "SELECT * FROM NOWHERE"); }), 0);
    {
        db::NativeStatement read(readOnly, "SELECT NUM FROM ECR");
        EXPECT_FALSE(read.Step());
    }
    readOnly.Close();
    EXPECT_EQ(ErrorOf([&] { db::NativeStatement closed(readOnly, "SELECT NUM FROM ECR"); }), 3420);
}

} // namespace
