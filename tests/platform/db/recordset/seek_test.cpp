/*
 * Exercises Seek on table-type recordsets: comparisons on one or two key fields, text order, rows
 * added later, field values after a jump, and the errors for wrong use. An index has to be chosen
 * with SetIndex before Seek, and from then on the moves follow that index too. A small table with
 * three indexes serves most tests, while the last one jumps about in 300 entries to check
 * positions and bookmarks.
 */
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/files/workspace.h"


namespace {

class SeekTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        db_ = Database::Create(Path("KVB.MDB"));
        db_.Execute("CREATE TABLE RBQ_DT (NUM COUNTER, PIECE TEXT(8), [DATE] DATETIME, LIB TEXT(20))");
        db_.Execute("CREATE INDEX NUM ON RBQ_DT(NUM) WITH PRIMARY");
        db_.Execute("CREATE INDEX RBQDT ON RBQ_DT(PIECE,[DATE])");
        db_.Execute("CREATE INDEX LIB ON RBQ_DT(LIB)");
        // Counters run from 1 in this order. By PIECE and DATE the rows sort as 2, 5, 3, 1, 4,
        // since "a20" and "A20" are equal keys and the date decides between them.
        const struct {
            const char* piece;
            QDate date;
            const char* lib;
        } rows[] = {
            {"B10", QDate(2024, 3, 1), "Été"},   {"A20", QDate(2024, 1, 5), "ecole"},
            {"A20", QDate(2024, 2, 1), "Zinc"},  {"C05", QDate(2023, 12, 31), "éclair"},
            {"a20", QDate(2024, 1, 20), "Abri"},
        };
        for (const auto& row : rows)
            db_.Execute("INSERT INTO RBQ_DT (PIECE, [DATE], LIB) VALUES (?, ?, ?)",
                        {QString::fromUtf8(row.piece), row.date, QString::fromUtf8(row.lib)});
    }

    Database db_;
};

TEST_F(SeekTest, ComparisonsOnTwoFields)
{
    Recordset rs = db_.OpenRecordset("RBQ_DT", db::dbOpenTable);
    rs.SetIndex("RBQDT");
    EXPECT_EQ(rs.Index(), QStringLiteral("RBQDT"));
    const struct {
        const char* comparison;
        QList<Variant> keys;
        const char* piece; // nullptr: no match
        QDate date;
    } cases[] = {
        {"=", {"A20", QDate(2024, 2, 1)}, "A20", QDate(2024, 2, 1)},
        {"=", {"a20"}, "A20", QDate(2024, 1, 5)}, // first of the equal keys, case folded
        {">=", {"A20", QDate(2024, 1, 10)}, "a20", QDate(2024, 1, 20)},
        {">", {"A20", QDate(2024, 2, 1)}, "B10", QDate(2024, 3, 1)},
        {"<=", {"B10", QDate(2024, 3, 1)}, "B10", QDate(2024, 3, 1)},
        {"<", {"B10"}, "A20", QDate(2024, 2, 1)}, // last before, in index order
        {"<", {"A20", QDate(2024, 1, 5)}, nullptr, {}},
        {"=", {"D99"}, nullptr, {}},
        {">", {"C05"}, nullptr, {}},
    };
    for (const auto& c : cases) {
        rs.Seek(c.comparison, c.keys);
        // An assertion, because the lines below read the current row and need a match.
        ASSERT_EQ(rs.NoMatch(), c.piece == nullptr) << c.comparison << " " << c.keys[0].text().toStdString();
        if (!c.piece)
            continue;
        EXPECT_EQ(rs.Value("PIECE").text(), QString::fromUtf8(c.piece)) << c.comparison;
        EXPECT_EQ(rs.Value("DATE"), Variant(c.date)) << c.comparison;
    }
}

TEST_F(SeekTest, AccentedTextKeysFollowJetCollation)
{
    Recordset rs = db_.OpenRecordset("RBQ_DT");
    rs.SetIndex("LIB");
    QStringList order;
    for (; !rs.Eof(); rs.MoveNext())
        order << rs.Value("LIB").text();
    // Accents and case do not affect the order here: "ecl" comes before "eco", and both before
    // "ete".
    EXPECT_EQ(order, QStringList({"Abri", "éclair", "ecole", "Été", "Zinc"}));
    rs.Seek("=", {"ETE"});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value("LIB").text(), QStringLiteral("Été"));
    // No key starts with "ED", so the first one above it is taken, just after "ecole".
    rs.Seek(">=", {"ED"});
    EXPECT_EQ(rs.Value("LIB").text(), QStringLiteral("Été"));
    rs.MovePrevious(); // a Seek leaves the recordset positioned for moves
    EXPECT_EQ(rs.Value("LIB").text(), QStringLiteral("ecole"));
}

TEST_F(SeekTest, CounterIndexAndNewRows)
{
    Recordset rs = db_.OpenRecordset("RBQ_DT");
    rs.SetIndex("NUM");
    rs.Seek("=", {3});
    EXPECT_EQ(rs.Value("LIB").text(), QStringLiteral("Zinc"));
    rs.AddNew();
    rs.SetValue("PIECE", "Z99");
    rs.Update();
    // The five fixture rows used 1 to 5, so the new row has counter 6 and is last in the index,
    // which is why MoveNext then reaches Eof.
    rs.Seek("=", {6});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value("PIECE").text(), QStringLiteral("Z99"));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    // A row added by another recordset is found too.
    db_.Execute("INSERT INTO RBQ_DT (PIECE) VALUES ('Y01')");
    rs.Seek("=", {7});
    EXPECT_FALSE(rs.NoMatch());
}

// A Seek before any field was read reads the row whole: every field, Null ones too, must read as
// the table holds it, then after an update, and again at the moves that follow.
TEST_F(SeekTest, FieldsOfARowSoughtFirst)
{
    db_.Execute("INSERT INTO RBQ_DT (PIECE) VALUES ('D01')");
    // Compares each field with a snapshot of the same row read by a plain query, so the expected
    // values never come from the recordset under test.
    const auto expectRow = [&](Recordset& rs, int num) {
        Recordset plain = db_.OpenRecordset(QStringLiteral("SELECT * FROM RBQ_DT WHERE NUM = %1").arg(num),
                                            db::dbOpenSnapshot);
        for (const char* field : {"NUM", "PIECE", "DATE", "LIB"})
            EXPECT_EQ(rs.Value(field), plain.Value(field)) << num << " " << field;
    };
    Recordset rs = db_.OpenRecordset("RBQ_DT", db::dbOpenTable);
    rs.SetIndex("NUM");
    // Row 6 is the one just inserted, with Null DATE and LIB. The numbers jump about so that rs,
    // which is reused, cannot pass by holding on to fields of the row before.
    for (const int num : {4, 6, 1}) {
        // A new recordset each time, so that its Seek comes before any field has been read.
        Recordset fresh = db_.OpenRecordset("RBQ_DT", db::dbOpenTable);
        fresh.SetIndex("NUM");
        fresh.Seek("=", {num});
        ASSERT_FALSE(fresh.NoMatch()) << num;
        expectRow(fresh, num);
        rs.Seek("=", {num});
        expectRow(rs, num);
    }
    rs.Seek("=", {6});
    EXPECT_TRUE(rs.Value("DATE").isNull());
    rs.Edit();
    rs.SetValue("LIB", QStringLiteral("Neuf"));
    rs.Update();
    EXPECT_EQ(rs.Value("LIB").text(), QStringLiteral("Neuf"));
    // After the update, the fields that were not edited must still agree with the table as well.
    expectRow(rs, 6);
    // Row 3 is reached by a move along the NUM index and not by a Seek of its own.
    rs.Seek("=", {2});
    rs.MoveNext();
    expectRow(rs, 3);
}

TEST_F(SeekTest, Misuse)
{
    Recordset table = db_.OpenRecordset("RBQ_DT");
    Recordset dynaset = db_.OpenRecordset("SELECT * FROM RBQ_DT");
    // No index has been set on this recordset yet.
    EXPECT_EQ(ErrorOf([&] { table.Seek("=", {1}); }), 3019);
    EXPECT_EQ(ErrorOf([&] { table.SetIndex("PASLA"); }), 3015);
    EXPECT_EQ(ErrorOf([&] { dynaset.SetIndex("NUM"); }), 3251);
    EXPECT_EQ(ErrorOf([&] { dynaset.Seek("=", {1}); }), 3251);
    table.SetIndex("NUM");
    EXPECT_EQ(ErrorOf([&] { table.Seek("~", {1}); }), 3001);
    // The NUM index has one field, so a second key value is one too many.
    EXPECT_EQ(ErrorOf([&] { table.Seek("=", {1, 2}); }), 3001);
    // Find belongs to dynasets and snapshots; a table-type recordset refuses it just as a dynaset
    // refuses Seek.
    EXPECT_EQ(ErrorOf([&] { table.FindFirst("NUM = 1"); }), 3251);
}

// A table-type recordset in rowid order lists its rows as they are reached: a Seek or a bookmark
// far ahead starts the listing there, and the moves around it still see every row in order.
class JumpTest : public dbtest::DbTest {};

TEST_F(JumpTest, JumpsFarAheadKeepTheOrderAroundThem)
{
    Database db = CreateEntries();
    db::Workspace::Default().BeginTrans();
    // NUM counts along with i, so NUM and NOECR are equal for all 300 entries.
    for (int i = 1; i <= 300; ++i)
        AddEntry(db, i, QStringLiteral("411"), i);
    db::Workspace::Default().CommitTrans();
    db.Execute("DELETE FROM ECR WHERE NUM = 150");

    Recordset rs = db.OpenRecordset("ECR", db::dbOpenTable);
    rs.SetIndex("NUM");
    rs.Seek("=", {250});
    ASSERT_FALSE(rs.NoMatch());
    // Positions start at 0: 249 numbers precede 250, less the deleted one, which gives 248.
    EXPECT_EQ(rs.AbsolutePosition(), 248); // row 150 is gone
    rs.MovePrevious();
    EXPECT_EQ(rs.Value("NOECR"), Variant(249));
    // From 249, 98 steps back reach 151, the next skips the gap to 149, and the hundredth lands on
    // 148.
    rs.Move(-100);
    EXPECT_EQ(rs.Value("NOECR"), Variant(148));

    rs.Seek("=", {280});
    const QByteArray mark = rs.Bookmark();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("NOECR"), Variant(1));
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    // The bookmark must work from Bof, where there is no current row, and the move after it must
    // carry on from 280.
    rs.SetBookmark(mark);
    rs.MoveNext();
    EXPECT_EQ(rs.Value("NOECR"), Variant(281));

    rs.AddNew();
    rs.SetValue("NOECR", 301);
    rs.Update();
    rs.SetBookmark(rs.LastModified());
    EXPECT_EQ(rs.Value("NOECR"), Variant(301));
    rs.MovePrevious();
    EXPECT_EQ(rs.Value("NOECR"), Variant(300));
    // 299 rows were left after the first delete, and the added one makes 300.
    EXPECT_EQ(rs.RecordCount(), 300);

    // A row gone since is no bookmark; the recordset stays where it was.
    rs.Seek("=", {10});
    const QByteArray gone = rs.Bookmark();
    db.Execute("DELETE FROM ECR WHERE NUM = 10");
    // Opened after the delete, so this recordset has never held the row the bookmark stands for.
    Recordset other = db.OpenRecordset("ECR", db::dbOpenTable);
    EXPECT_EQ(ErrorOf([&] { other.SetBookmark(gone); }), 3159);
    rs.MoveLast();
    EXPECT_EQ(rs.Value("NOECR"), Variant(301));
}

} // namespace
