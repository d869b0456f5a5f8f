/*
 * Exercises recordsets of the table, dynaset, snapshot and forward-only types: moving, counting,
 * bookmarks, field look-up, editing, and what each type shows after the data or the definitions
 * change. Every test starts from five fresh entries and works out its expected values from them.
 * Failures are checked by error number through ErrorOf. The later tests open a second connection
 * to the same database, with a short busy timeout, to show that no read lock outlives a call.
 */
#include "tests/platform/db/dbtestsupport.h"

#include "platform/db/recordset/field.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/db/files/workspace.h"

#include <cstring>
#include <vector>

using platform::VbType;

namespace {

class RecordsetTest : public dbtest::DbTest {
protected:
    void SetUp() override
    {
        db_ = CreateEntries();
        // Gives NOECR 10 to 50, CPT '41101' to '41105', MT 1.5 to 7.5 in steps of 1.5 and labels
        // "Ligne 1" to "Ligne 5". Many expected values below are derived from these.
        for (int i = 1; i <= 5; ++i)
            AddEntry(db_, 10 * i, QStringLiteral("4110%1").arg(i), i * 1.5, QStringLiteral("Ligne %1").arg(i));
    }

    // Rewinds first, so the result does not depend on the current row, and leaves the recordset at
    // Eof: a caller must move again before reading a value. It does not suit an empty or
    // forward-only recordset, where MoveFirst raises an error.
    QList<int> Walk(Recordset& rs)
    {
        QList<int> seen;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            seen << int(rs.Value("NOECR").number());
        return seen;
    }

    Database db_;
};

TEST_F(RecordsetTest, NavigationAndBounds)
{
    for (const int type : {db::dbOpenTable, db::dbOpenDynaset, db::dbOpenSnapshot}) {
        SCOPED_TRACE(type);
        Recordset rs = db_.OpenRecordset("ECR", type);
        EXPECT_FALSE(rs.Bof());
        EXPECT_EQ(rs.Value("NOECR").number(), 10);
        // One step before the first row is allowed and sets Bof. Reading there, or stepping back
        // once more, raises 3021.
        rs.MovePrevious();
        EXPECT_TRUE(rs.Bof());
        EXPECT_FALSE(rs.Eof());
        EXPECT_EQ(ErrorOf([&] { rs.Value("NOECR"); }), 3021);
        EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), 3021);
        rs.MoveLast();
        EXPECT_EQ(rs.Value("NOECR").number(), 50);
        rs.Move(-2);
        EXPECT_EQ(rs.Value("NOECR").number(), 30);
        // Only two rows follow 30, so a move of 5 overshoots and stops at Eof without an error; it
        // is the next MoveNext that fails.
        rs.Move(5);
        EXPECT_TRUE(rs.Eof());
        EXPECT_EQ(ErrorOf([&] { rs.MoveNext(); }), 3021);
        EXPECT_EQ(Walk(rs), QList<int>({10, 20, 30, 40, 50}));
    }
    Recordset empty = db_.OpenRecordset("SELECT * FROM ECR WHERE NOECR < 0");
    EXPECT_TRUE(empty.Bof() && empty.Eof());
    EXPECT_EQ(empty.RecordCount(), 0);
    // With no rows both Bof and Eof are set, and even MoveFirst has nowhere to go.
    EXPECT_EQ(ErrorOf([&] { empty.MoveFirst(); }), 3021);
}

TEST_F(RecordsetTest, RecordCountCountsVisitedRowsExceptOnTables)
{
    Recordset table = db_.OpenRecordset("ECR", db::dbOpenTable);
    EXPECT_EQ(table.RecordCount(), 5);
    for (const int type : {db::dbOpenDynaset, db::dbOpenSnapshot}) {
        Recordset rs = db_.OpenRecordset("SELECT * FROM ECR", type);
        // Opening already stands on the first row, so the count starts at 1. It grows with the
        // furthest row reached and does not shrink on the way back.
        EXPECT_EQ(rs.RecordCount(), 1);
        rs.MoveNext();
        rs.MoveNext();
        EXPECT_EQ(rs.RecordCount(), 3);
        rs.MoveFirst();
        EXPECT_EQ(rs.RecordCount(), 3);
        rs.MoveLast();
        EXPECT_EQ(rs.RecordCount(), 5);
    }
    Recordset dynaset = db_.OpenRecordset("SELECT * FROM ECR");
    dynaset.AddNew();
    dynaset.SetValue("NOECR", 60);
    dynaset.Update();
    // One row visited plus the one added gives 2; the four rows not yet reached are still
    // uncounted.
    EXPECT_EQ(dynaset.RecordCount(), 2);
    dynaset.MoveLast();
    EXPECT_EQ(dynaset.RecordCount(), 6);
    dynaset.Delete();
    EXPECT_EQ(dynaset.RecordCount(), 5);
}

TEST_F(RecordsetTest, LongScansAcrossReadBlocks)
{
    db_.Execute("DELETE FROM ECR");
    db::Workspace::Default().BeginTrans();
    // Enough rows to need more than one read, written in one transaction.
    for (int i = 1; i <= 700; ++i)
        AddEntry(db_, i, "411000", i);
    db::Workspace::Default().CommitTrans();
    for (const char* source : {"SELECT * FROM ECR", "ECR"}) {
        SCOPED_TRACE(source);
        Recordset rs = db_.OpenRecordset(source);
        double total = 0;
        int rows = 0;
        for (; !rs.Eof(); rs.MoveNext()) {
            total += rs.Value("MT").number();
            // Equality with 100 fires once per scan, so exactly one row is added. AddNew and
            // Update must leave the scan on its current row, or the row count and total below
            // would be off.
            if (++rows == 100) {
                rs.AddNew(); // added while the rows are still being listed
                rs.SetValue("NOECR", 1000);
                rs.SetValue("MT", 1000.0);
                rs.Update();
            }
        }
        EXPECT_EQ(rows, 701);
        // 1 + ... + 700 is 245350, and the added row brings 1000. All amounts are whole numbers,
        // so the double sum is exact and can be compared for equality.
        EXPECT_EQ(total, 700 * 701 / 2 + 1000.0);
        EXPECT_EQ(rs.RecordCount(), 701);
        // Walking back subtracts every amount again: a row skipped or read twice in this direction
        // would leave a total other than 0.
        for (rs.MoveLast(); !rs.Bof(); rs.MovePrevious())
            total -= rs.Value("MT").number();
        EXPECT_EQ(total, 0);
        // Removes the added row so that the second source starts from the same 700 rows.
        db_.Execute("DELETE FROM ECR WHERE NOECR = 1000");
    }
}

TEST_F(RecordsetTest, PositionsAndBookmarks)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR ORDER BY NOECR DESC");
    // Positions count from 0, so in descending order 50, 40, 30, 20, 10 position 3 is NOECR 20.
    rs.SetAbsolutePosition(3);
    EXPECT_EQ(rs.Value("NOECR").number(), 20);
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    const QByteArray mark = rs.Bookmark();
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("NOECR").number(), 50);
    rs.SetBookmark(mark);
    EXPECT_EQ(rs.Value("NOECR").number(), 20);
    rs.MovePrevious();
    EXPECT_EQ(rs.Value("NOECR").number(), 30);
    EXPECT_EQ(ErrorOf([&] { rs.SetBookmark(QByteArray("zz")); }), 3159);
    // Five rows give positions 0 to 4, so 9 is out of range.
    EXPECT_EQ(ErrorOf([&] { rs.SetAbsolutePosition(9); }), 3001);
}

TEST_F(RecordsetTest, ValuesReadByFieldType)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR");
    const struct {
        const char* field;
        VbType type;
    } expected[] = {
        {"NUM", VbType::Long},   {"NOECR", VbType::Long}, {"DATE", VbType::Date},
        {"CPT", VbType::String}, {"MT", VbType::Double},
    };
    for (const auto& e : expected)
        EXPECT_EQ(rs.Value(e.field).type(), e.type) << e.field;
    EXPECT_EQ(rs.Value("DATE"), Variant(QDate(2024, 1, 11)));
    EXPECT_EQ(rs.Fields()["CPT"].Size(), 8);
    // Both bits of 17 (16 and 1) must be set; the mask ignores the other attributes.
    EXPECT_EQ(rs.Fields()["NUM"].Attributes() & 17, 17);
    // Fields are indexed from 0 in table order: NUM, NOECR, DATE, CPT, LIBELLE.
    EXPECT_EQ(rs.Fields()[4].Name(), QStringLiteral("LIBELLE"));
    EXPECT_EQ(rs.Value("cpt"), rs.Value("CPT")); // names are case-insensitive
}

// Fields are found by name whatever its case or encoding, also when the text asked at one address
// changes between two look-ups; a field the recordset lacks reads as Null through ValueOrNull.
TEST_F(RecordsetTest, FieldsFoundByNameAsAskedEachTime)
{
    Recordset rs = db_.OpenRecordset("SELECT NOECR, CPT, MT FROM ECR ORDER BY NOECR", db::dbOpenDynaset);
    QString name = QStringLiteral("MT");
    EXPECT_EQ(rs.Value(name).number(), 1.5);
    name[0] = u'm'; // same buffer, other case
    EXPECT_EQ(rs.Value(name).number(), 1.5);
    name = QStringLiteral("CPT");
    EXPECT_EQ(rs.Value(name).text(), QStringLiteral("41101"));
    QString reused = QStringLiteral("NOECR");
    EXPECT_EQ(rs.Value(reused).number(), 10);
    reused.replace(0, 5, QStringLiteral("CPT")); // the asked text changes in place
    EXPECT_EQ(rs.Value(reused).text(), QStringLiteral("41101"));
    EXPECT_EQ(rs.Value(QUtf8StringView("noecr")).number(), 10);
    EXPECT_EQ(rs.Value(QLatin1StringView("Cpt")).text(), QStringLiteral("41101"));
    // LIBELLE exists in the table but was not selected, so for this recordset it is an unknown
    // field: Value raises an error where ValueOrNull gives Null.
    EXPECT_EQ(ErrorOf([&] { rs.Value(u"LIBELLE"); }), 3265);
    EXPECT_TRUE(rs.ValueOrNull(u"LIBELLE").isNull());
    // MT is a prefix of MTX and must not answer for it.
    EXPECT_TRUE(rs.ValueOrNull(u"MTX").isNull());
    EXPECT_EQ(rs.ValueOrNull(u"mt").number(), 1.5);
}

// Names asked from addresses the look-up keeps in the same places are each found, read in turn
// again and again: a third one pushes out the oldest, never answers for another.
TEST_F(RecordsetTest, NamesAskedFromAddressesSharingAPlace)
{
    Recordset rs = db_.OpenRecordset("SELECT NOECR, CPT, MT FROM ECR ORDER BY NOECR", db::dbOpenSnapshot);
    std::vector<char> buffer(size_t(1) << 16);
    // The top 8 bits of the multiplied address give 0 to 255, and halving makes 128 pairs of
    // places. This has to stay the same calculation as the look-up's own: otherwise the values
    // below would still be right, but the names would no longer compete for a place.
    const auto pair = [](const char* at) { return (quint64(quintptr(at)) * 0x9e3779b97f4a7c15ull >> 56) / 2; };
    std::vector<char*> spots;
    // Steps of 8 bytes leave room for the longest name, "NOECR" with its terminator taking 6. The
    // 64 KB buffer offers 8192 addresses for 128 pairs, about 64 each, so three in one pair are
    // easily found.
    for (size_t at = 0; at + 8 <= buffer.size() && spots.size() < 3; at += 8) {
        if (spots.empty() || pair(buffer.data() + at) == pair(spots.front()))
            spots.push_back(buffer.data() + at);
    }
    // The loops below index three spots, so the test must stop here if fewer were found.
    ASSERT_EQ(spots.size(), 3u);
    const char* const names[] = {"NOECR", "CPT", "MT"};
    std::vector<QLatin1StringView> asked;
    for (size_t i = 0; i < 3; ++i) {
        std::strcpy(spots[i], names[i]);
        // The views point into buffer, so it must not be resized or freed while they are in use.
        asked.emplace_back(spots[i], qsizetype(std::strlen(names[i])));
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(rs.Value(asked[0]).number(), 10);
        EXPECT_EQ(rs.Value(asked[1]).text(), QStringLiteral("41101"));
        EXPECT_EQ(rs.Value(asked[2]).number(), 1.5);
        // Asking for the second name again after the third checks that it still gets its own value
        // once three names have competed for two places.
        EXPECT_EQ(rs.Value(asked[1]).text(), QStringLiteral("41101"));
    }
}

TEST_F(RecordsetTest, EditAddNewDeleteAndCancel)
{
    // MT > 2 leaves out NOECR 10, so the recordset holds 20, 30, 40 and 50.
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR WHERE MT > 2 ORDER BY NOECR");
    // Neither SetValue nor Update is allowed before Edit or AddNew has opened the copy buffer.
    EXPECT_EQ(ErrorOf([&] { rs.SetValue("MT", 1.0); }), 3020);
    EXPECT_EQ(ErrorOf([&] { rs.Update(); }), 3020);
    rs.Edit();
    EXPECT_EQ(rs.EditMode(), db::dbEditInProgress);
    rs.SetValue("LIBELLE", "Modifiée");
    EXPECT_EQ(rs.Value("LIBELLE"), Variant("Modifiée")); // the copy buffer
    rs.Update();
    EXPECT_EQ(rs.Value("LIBELLE"), Variant("Modifiée"));
    EXPECT_EQ(rs.LastModified(), rs.Bookmark());

    rs.Edit();
    rs.SetValue("LIBELLE", "Abandonnée");
    rs.CancelUpdate();
    EXPECT_EQ(rs.Value("LIBELLE"), Variant("Modifiée"));
    // The first CancelUpdate closed the edit, so a second one has nothing to cancel.
    EXPECT_EQ(ErrorOf([&] { rs.CancelUpdate(); }), 3020);

    rs.AddNew();
    const Variant counter = rs.Value("NUM");
    EXPECT_EQ(counter, Variant(6)); // known before Update
    rs.SetValue("NOECR", 99);
    rs.SetValue("MT", "12,5"); // converted as the French workstation reads numbers
    rs.Update();
    EXPECT_EQ(rs.Value("NOECR").number(), 20); // still on the row current before AddNew
    // LastModified is the way to reach the added row, since Update does not move to it.
    rs.SetBookmark(rs.LastModified());
    EXPECT_EQ(rs.Value("NUM"), counter);
    EXPECT_EQ(rs.Value("MT"), Variant(12.5));

    rs.MoveFirst();
    rs.Delete();
    // After Delete the recordset stays on the deleted row, which can no longer be read; a move is
    // needed before the next access.
    EXPECT_EQ(ErrorOf([&] { rs.Value("NOECR"); }), 3167);
    rs.MoveNext();
    EXPECT_EQ(rs.Value("NOECR").number(), 30);
    Recordset check = db_.OpenRecordset("SELECT * FROM ECR ORDER BY NOECR");
    check.MoveLast();
    // Five entries plus 99 minus 20 leaves 10, 30, 40, 50 and 99. A separate recordset without the
    // MT filter confirms what the table really holds.
    EXPECT_EQ(check.RecordCount(), 5);
    EXPECT_EQ(check.Value("NOECR").number(), 99);
    check.MoveFirst();
    EXPECT_EQ(check.Value("NOECR").number(), 10);
}

TEST_F(RecordsetTest, JetChecksOnUpdate)
{
    db_.Execute("CREATE TABLE CLIENT (NUM COUNTER, NOM TEXT(4) NOT NULL, CODE TEXT(5), NOTE MEMO)");
    db::TableDef client = db_.TableDefs().Item("CLIENT");
    client.Fields()["NOTE"].SetAllowZeroLength(true);
    Recordset rs = db_.OpenRecordset("CLIENT", db::dbOpenTable);
    const struct {
        const char* what;
        const char* field;
        Variant value;
        int error;
    } cases[] = {
        {"text longer than its size", "NOM", Variant("DUPONT"), 3163},
        {"required left Null", "NOM", Variant::Null(), 3314},
        {"empty text without zero length", "CODE", Variant(""), 3315},
        {"memo accepts the empty text", "NOTE", Variant(""), 0},
        {"text at its size", "NOM", Variant("DUPO"), 0},
    };
    for (const auto& c : cases) {
        rs.AddNew();
        // A valid NOM goes in first so that only the field under test can fail; when that field is
        // NOM itself, the next line replaces it.
        rs.SetValue("NOM", "ABCD");
        // This call is outside ErrorOf, so it must accept even a bad value: size, required and
        // zero-length checks belong to Update.
        rs.SetValue(c.field, c.value);
        EXPECT_EQ(ErrorOf([&] { rs.Update(); }), c.error) << c.what;
        // A refused Update can leave the new row pending, and it must be dropped before the next
        // case calls AddNew.
        if (rs.EditMode() != db::dbEditNone)
            rs.CancelUpdate();
    }
    // The two cases that expect 0 have stored rows, so there is one to edit.
    rs.MoveFirst();
    rs.Edit();
    // Unlike the checks above, this one fails at SetValue without waiting for Update.
    EXPECT_EQ(ErrorOf([&] { rs.SetValue("NUM", 50); }), 3164); // a counter is not edited
    EXPECT_EQ(ErrorOf([&] {
                  rs.SetValue("NOM", "x");
                  // Written out as text, the date is longer than the 5 characters CODE can hold.
                  rs.SetValue("CODE", QDate(2024, 1, 1));
                  rs.Update();
              }),
              3163);
}

TEST_F(RecordsetTest, DynasetSeesChangesOfExistingRows)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR ORDER BY NOECR");
    EXPECT_EQ(rs.Value("MT").number(), 1.5);
    db_.Execute("UPDATE ECR SET MT = 100 WHERE NOECR = 10");
    db_.Execute("INSERT INTO ECR (NOECR) VALUES (1)");
    // A move of 0 stays on the same row but makes the dynaset fetch it again.
    rs.Move(0);
    EXPECT_EQ(rs.Value("MT").number(), 100); // read again
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 5); // the keyset stays until Requery
    rs.Requery();
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 6);
    Recordset copy = db_.OpenRecordset("SELECT * FROM ECR ORDER BY NOECR", db::dbOpenSnapshot);
    db_.Execute("UPDATE ECR SET MT = 7 WHERE NOECR = 1");
    copy.Move(0);
    // The first row is now NOECR 1, inserted without an MT. The snapshot was taken before the
    // UPDATE, so it still reads Null and not 7.
    EXPECT_EQ(copy.Value("MT").type(), VbType::Null); // a snapshot keeps its copy
    EXPECT_EQ(ErrorOf([&] { copy.Edit(); }), 3027);
}

// A dynaset opened again on the same text reads the columns the last one read with its keys:
// it still shows the rows as they are when it opens and after this connection writes, and
// reads a column asked for the first time.
TEST_F(RecordsetTest, DynasetOpenedAgainKeepsJetsMeaning)
{
    const QString text = QStringLiteral("SELECT * FROM ECR WHERE NOECR >= ? ORDER BY NOECR DESC");
    {
        Recordset first = db_.OpenRecordset(text, db::dbOpenDynaset, {20});
        EXPECT_EQ(first.Value("MT").number(), 7.5);
    }
    db_.Execute("UPDATE ECR SET MT = 99 WHERE NOECR = 50");
    Recordset rs = db_.OpenRecordset(text, db::dbOpenDynaset, {20});
    EXPECT_EQ(rs.Value("MT").number(), 99);
    // Row 40 is changed after rs was opened but before it is reached, so a value kept from the
    // opening (6) would be out of date.
    db_.Execute("UPDATE ECR SET MT = 98 WHERE NOECR = 40");
    rs.MoveNext();
    EXPECT_EQ(rs.Value("MT").number(), 98); // read again after this connection wrote
    EXPECT_EQ(rs.Value("LIBELLE").text(), "Ligne 4");
    QList<double> amounts;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        amounts << rs.Value("MT").number();
    EXPECT_EQ(amounts, (QList<double>{99, 98, 4.5, 3.0}));
    // Same text with another parameter: the rows must follow the new value, giving 50 and 40 and
    // not the four rows found for 20.
    Recordset other = db_.OpenRecordset(text, db::dbOpenDynaset, {40});
    EXPECT_EQ(Walk(other), (QList<int>{50, 40}));
    // Walk left the recordset at Eof.
    other.MoveFirst();
    EXPECT_EQ(other.Value("LIBELLE").text(), "Ligne 5");
}

TEST_F(RecordsetTest, PrimaryKeyOrderWithoutOrderBy)
{
    db_.Execute("CREATE TABLE CODES (CODE TEXT(5), LIB TEXT(20))");
    db_.Execute("CREATE INDEX PK ON CODES(CODE) WITH PRIMARY");
    // Inserted out of order and with mixed case and accents. A plain comparison of character codes
    // would put "Zèbre" before "abri" and "Élan" last.
    for (const char* code : {"Zèbre", "abri", "Élan", "bac"})
        db_.Execute("INSERT INTO CODES (CODE) VALUES (?)", {QString::fromUtf8(code)});
    const struct {
        const char* source;
        // 0 leaves the choice of type to OpenRecordset.
        int type;
    } sources[] = {{"CODES", 0}, {"CODES", db::dbOpenSnapshot}, {"SELECT * FROM CODES WHERE LIB IS NULL", 0}};
    for (const auto& source : sources) {
        Recordset rs = db_.OpenRecordset(source.source, source.type);
        QStringList codes;
        for (; !rs.Eof(); rs.MoveNext())
            codes << rs.Value("CODE").text();
        EXPECT_EQ(codes, QStringList({"abri", "bac", "Élan", "Zèbre"})) << source.source << " " << source.type;
    }
}

TEST_F(RecordsetTest, JoinNamesSharedFieldsByTable)
{
    db_.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), LIB TEXT(40))");
    // Only '41101' has a partner in ECR, so the join gives a single row.
    db_.Execute("INSERT INTO CPT (NCPT, LIB) VALUES ('41101', 'Client')");
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR INNER JOIN CPT ON ECR.CPT = CPT.NCPT");
    QStringList names;
    for (int i = 0; i < rs.Fields().Count(); ++i)
        names << rs.Fields()[i].Name();
    // Only NUM occurs in both tables and gets a table prefix. CPT stays bare: it is a field of ECR
    // and also the name of the other table, which has no field called CPT.
    EXPECT_EQ(names, QStringList({"ECR.NUM", "NOECR", "DATE", "CPT", "LIBELLE", "MT", "JL", "CPT.NUM", "NCPT", "LIB"}));
    EXPECT_EQ(rs.Value("LIB"), Variant("Client"));
    EXPECT_EQ(rs.Value("CPT.NUM"), Variant(1));
    // With two NUM fields the bare name matches neither.
    EXPECT_EQ(ErrorOf([&] { rs.Value("NUM"); }), 3265);
    EXPECT_FALSE(rs.Updatable());
    EXPECT_EQ(ErrorOf([&] { rs.Edit(); }), 3027);
}

// A dynaset over a join holds its rows by the rowids of its tables: what another statement changes
// shows when a row is reached, a row gone reads as deleted, bookmarks come back; a snapshot keeps
// the rows as they were read.
TEST_F(RecordsetTest, AJoinDynasetReadsItsRowsWhenReached)
{
    db_.Execute("CREATE TABLE CPT (NUM COUNTER, NCPT TEXT(8), LIB TEXT(40))");
    for (int i = 1; i <= 5; ++i)
        db_.Execute("INSERT INTO CPT (NCPT, LIB) VALUES (?, ?)", {QStringLiteral("4110%1").arg(i), QStringLiteral("Client %1").arg(i)});
    const char* join = "SELECT ECR.NUM AS LIGNE, NOECR, LIB, CPT.NCPT AS COMPTE FROM CPT, ECR WHERE CPT.NCPT=ECR.CPT "
                       "AND NOECR>10 ORDER BY NOECR DESC";
    Recordset rs = db_.OpenRecordset(join);
    Recordset snapshot = db_.OpenRecordset(join, db::dbOpenSnapshot);
    EXPECT_EQ(Walk(rs), QList<int>({50, 40, 30, 20}));
    // The rows run 50, 40, 30, 20, so the last one is joined to '41102'.
    rs.MoveLast();
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.Value("COMPTE"), Variant("41102"));
    // Marks the second row, NOECR 40, whose LIB comes from the CPT row renamed just below.
    const QByteArray second = [&] {
        rs.MoveFirst();
        rs.MoveNext();
        return rs.Bookmark();
    }();
    // Both statements run after the two recordsets were opened, one changing a row of each joined
    // table, so the dynaset and the snapshot must now differ.
    db_.Execute("UPDATE CPT SET LIB='Renommé' WHERE NCPT='41104'");
    db_.Execute("DELETE FROM ECR WHERE NOECR=30");
    rs.MoveFirst();
    rs.SetBookmark(second);
    EXPECT_EQ(rs.Value("NOECR").number(), 40);
    EXPECT_EQ(rs.Value("LIB"), Variant("Renommé"));
    // The deleted row 30 keeps its place in the dynaset: the move lands on it, reading it fails,
    // and one more move reaches 20.
    rs.MoveNext();
    EXPECT_EQ(ErrorOf([&] { rs.Value("NOECR"); }), 3167);
    rs.MoveNext();
    EXPECT_EQ(rs.Value("LIB"), Variant("Client 2"));
    rs.FindFirst("COMPTE = ?", {"41105"});
    ASSERT_FALSE(rs.NoMatch());
    EXPECT_EQ(rs.Value("LIGNE").number(), 5);
    EXPECT_FALSE(rs.Updatable());

    // The snapshot has not moved since it was opened, yet rows 40 and 30 read as they were before
    // the changes.
    snapshot.MoveNext();
    EXPECT_EQ(snapshot.Value("LIB"), Variant("Client 4"));
    snapshot.MoveNext();
    EXPECT_EQ(snapshot.Value("NOECR").number(), 30);
}

TEST_F(RecordsetTest, ComputedColumns)
{
    Recordset rs = db_.OpenRecordset("SELECT CPT, MT * 2 AS DOUBLE_MT, Max(DATE) FROM ECR GROUP BY CPT");
    // The third column has no alias, so it is given a generated name.
    EXPECT_EQ(rs.Fields()[2].Name(), QStringLiteral("Expr1000"));
    // Every CPT is different, so each group is one entry; the first has MT 1.5, doubled to 3.
    EXPECT_EQ(rs.Value("DOUBLE_MT"), Variant(3.0));
    EXPECT_EQ(rs.Value(2).type(), VbType::Date);
    EXPECT_EQ(rs.Fields()["DOUBLE_MT"].Type(), 7);

    // A lone aggregate stands for no row of the table.
    Recordset count = db_.OpenRecordset("SELECT Count(*) AS N FROM ECR");
    EXPECT_EQ(count.Value("N"), Variant(5));
    EXPECT_FALSE(count.Updatable());
    EXPECT_EQ(ErrorOf([&] { count.Delete(); }), 3027);

    // One table with a computed column: a dynaset of copies that can still be updated.
    Recordset single = db_.OpenRecordset("SELECT NOECR, MT, MT * 2 AS DOUBLE_MT FROM ECR ORDER BY NOECR");
    single.Edit();
    single.SetValue("MT", 4.0);
    // The computed column refuses the value, but the edit stays open and the Update that follows
    // still stores MT.
    EXPECT_EQ(ErrorOf([&] { single.SetValue("DOUBLE_MT", 1.0); }), 3164);
    single.Update();
    EXPECT_EQ(single.Value("MT"), Variant(4.0));
    // A second recordset reads the table itself, to show that the value was stored and not just
    // kept in the copy.
    EXPECT_EQ(db_.OpenRecordset("SELECT MT FROM ECR WHERE NOECR = 10").Value("MT"), Variant(4.0));
}

TEST_F(RecordsetTest, ForwardOnlyMovesForward)
{
    Recordset rs = db_.OpenRecordset("SELECT * FROM ECR", db::dbOpenForwardOnly);
    rs.MoveNext();
    EXPECT_EQ(ErrorOf([&] { rs.MovePrevious(); }), 3219);
    EXPECT_EQ(ErrorOf([&] { rs.MoveFirst(); }), 3219);
    // The recordset is on its second row, since the refused moves did not shift it. Counting that
    // row as 1, rows 3 to 5 bring the count to 4.
    int rows = 1;
    for (rs.MoveNext(); !rs.Eof(); rs.MoveNext())
        ++rows;
    EXPECT_EQ(rows, 4);
}

TEST_F(RecordsetTest, LongBinaryFields)
{
    db_.Execute("CREATE TABLE DOC (NUM COUNTER, DATA LONGBINARY)");
    Recordset rs = db_.OpenRecordset("DOC");
    // The explicit length is needed because the first byte is 0, where a C string would end. The é
    // takes two bytes in UTF-8, which makes 9 in all.
    const QByteArray bytes("\x00\x01\xff zéro", 9);
    rs.AddNew();
    rs.SetValue("DATA", Variant::Bytes(bytes));
    rs.Update();
    // The table was empty when opened, so there is no current row until this move.
    rs.MoveFirst();
    EXPECT_EQ(rs.Value("DATA"), Variant::Bytes(bytes));
    EXPECT_EQ(rs.Fields()["DATA"].Type(), 11);
}

// A text opened again reads its columns from the definitions as they are now: a field added here
// or by another post, and a definition another post changed without touching the table.
TEST_F(RecordsetTest, QueryOpenedAgainSeesTheDefinitionsAsTheyAreNow)
{
    const QString sql = QStringLiteral("SELECT * FROM ECR WHERE NOECR>=?");
    // Opens the text once per type before the definitions change, so that the later opens are
    // repeats of a text already seen.
    for (const int type : {db::dbOpenDynaset, db::dbOpenSnapshot}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(db_.OpenRecordset(sql, type, {10}).Fields().Count(), 7);
    }
    db_.Execute("ALTER TABLE ECR ADD COLUMN NOTE TEXT(20)");
    for (const int type : {db::dbOpenDynaset, db::dbOpenSnapshot}) {
        SCOPED_TRACE(type);
        Recordset rs = db_.OpenRecordset(sql, type, {10});
        EXPECT_EQ(rs.Fields().Count(), 8);
        EXPECT_TRUE(rs.Value("NOTE").isNull());
        // Read as false here so that the true found after the other connection's change proves
        // that the definition was read again.
        EXPECT_FALSE(rs.Fields()["CPT"].AllowZeroLength());
    }

    Database other = Database::Open(db_.Name());
    other.Execute("ALTER TABLE ECR ADD COLUMN REF LONG");
    other.TableDefs()["ECR"].Fields()["CPT"].SetAllowZeroLength(true);
    other.Close();
    for (const int type : {db::dbOpenDynaset, db::dbOpenSnapshot}) {
        SCOPED_TRACE(type);
        Recordset rs = db_.OpenRecordset(sql, type, {10});
        EXPECT_EQ(rs.Fields().Count(), 9);
        EXPECT_TRUE(rs.Fields()["CPT"].AllowZeroLength());
        EXPECT_EQ(rs.Fields()["REF"].Type(), 4); // Long
    }
}

// Opening reads the definitions and the first rows under one read lock, given back before the open
// returns (also when it fails), so another post writes at once; within a transaction the open
// leaves the transaction as it was.
TEST_F(RecordsetTest, OpeningKeepsNoReadLockAndLeavesATransactionAsItWas)
{
    const QString sql = QStringLiteral("SELECT * FROM ECR WHERE NOECR>=?");
    Recordset snapshot = db_.OpenRecordset(sql, db::dbOpenSnapshot, {10});
    Recordset dynaset = db_.OpenRecordset(sql, db::dbOpenDynaset, {10});
    // EXTRA is not a field of ECR and counts as a parameter without a value. This is the failing
    // open whose read lock must be given back too.
    EXPECT_EQ(ErrorOf([&] { db_.OpenRecordset("SELECT EXTRA FROM ECR"); }), 3061);
    Database other = Database::Open(db_.Name());
    // With so short a wait, a read lock still held by this connection would make the write below
    // fail quickly instead of hanging the test.
    other.SetBusyTimeout(100);
    other.Execute("UPDATE ECR SET MT = 7 WHERE NOECR = 10");
    other.Close();

    db::Workspace::Default().BeginTrans();
    db_.Execute("DELETE FROM ECR WHERE NOECR = 20");
    // The 7 written by the other connection is visible inside the transaction.
    EXPECT_EQ(db_.OpenRecordset(sql, db::dbOpenSnapshot, {10}).Value("MT").number(), 7);
    db::Workspace::Default().Rollback();
    Recordset after = db_.OpenRecordset(sql, db::dbOpenDynaset, {10});
    // Row 20 is back, so opening a recordset inside the transaction did not commit it.
    EXPECT_EQ(Walk(after), QList<int>({10, 20, 30, 40, 50}));
}

// A table opened, its index set and a Seek each read under one read lock, given back before the
// call returns (also when it fails), so another post writes at once; each call still sees the
// definitions another post changed since, and within a transaction leaves it as it was.
TEST_F(RecordsetTest, TableOpenIndexAndSeekKeepNoReadLockAndSeeOtherPostsDefinitions)
{
    Database other = Database::Open(db_.Name());
    other.SetBusyTimeout(100);
    // Writes from the second connection after each step and expects no error. The changing amount
    // names the step in a failure message and lets a later read tell which write it sees.
    const auto otherWrites = [&](int mt) {
        EXPECT_EQ(ErrorOf([&] { other.Execute("UPDATE ECR SET MT = ? WHERE NOECR = 10", {mt}); }), 0) << mt;
    };
    Recordset table = db_.OpenRecordset("ECR", db::dbOpenTable);
    otherWrites(1);
    // ECR has no index named CPT yet; the other connection creates it further down, and the same
    // call then works on this recordset without reopening it.
    EXPECT_EQ(ErrorOf([&] { table.SetIndex("CPT"); }), 3015);
    otherWrites(2);
    table.SetIndex("NOECR");
    otherWrites(3);
    table.Seek("=", {10});
    ASSERT_FALSE(table.NoMatch());
    // 3 is the amount written just before the Seek, so the row was read at that moment and not
    // when the table was opened.
    EXPECT_EQ(table.Value("MT").number(), 3);
    otherWrites(4);
    table.Seek("=", {11});
    EXPECT_TRUE(table.NoMatch());
    otherWrites(5);

    other.Execute("CREATE INDEX CPT ON ECR(CPT)");
    other.Execute("ALTER TABLE ECR ADD COLUMN REF LONG");
    table.SetIndex("CPT");
    table.Seek("=", {QStringLiteral("41103")});
    ASSERT_FALSE(table.NoMatch());
    EXPECT_EQ(table.Value("NOECR").number(), 30);
    EXPECT_EQ(db_.OpenRecordset("ECR", db::dbOpenTable).Fields().Count(), 8);
    otherWrites(6);

    db::Workspace::Default().BeginTrans();
    db_.Execute("DELETE FROM ECR WHERE NOECR = 20");
    Recordset inside = db_.OpenRecordset("ECR", db::dbOpenTable);
    inside.SetIndex("NOECR");
    inside.Seek("=", {20});
    // The recordset opened inside the transaction must see its uncommitted delete.
    EXPECT_TRUE(inside.NoMatch());
    db::Workspace::Default().Rollback();
    table.SetIndex("NOECR");
    table.Seek("=", {20});
    // The rollback brought row 20 back, and the recordset opened long before finds it again.
    EXPECT_FALSE(table.NoMatch());
    other.Close();
}

} // namespace
