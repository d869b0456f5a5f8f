/*
 * Saves declarations to the DECLCRP table and reads them back, checking that each field and cell
 * survives. The declaration is stored as one row per code, with its text and a type giving its
 * placement, so some tests look at the rows directly instead of trusting the loader. A shared
 * builder fills a declaration with distinct values, which makes a swapped code visible. Saving
 * replaces the whole previous declaration, and a save that fails must leave the previous one in
 * place.
 */
#include "declarations/crpcen/crpcenfields.h"
#include "declarations/crpcen/crpcenstore.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"
#include "tests/schema/schemadbfixture.h"

#include <gtest/gtest.h>

namespace {

// Each test works on the schema database of the base fixture and reads the rows with its own
// queries, independently of the loader.
class CrpcenStore : public kvbtest::SchemaDbTest {
protected:
    // A declaration with a distinct text in every field and cell.
    static kvb::CrpcenDeclaration everyValue(int period)
    {
        kvb::CrpcenDeclaration declaration;
        declaration.period = period;
        // Fields of other kinds than text and check are skipped: they hold no value to be saved.
        for (const kvb::CrpcenField& field : kvb::CrpcenFields()) {
            if (field.kind == kvb::CrpcenKind::Text)
                declaration.texts.insert(field.code, QStringLiteral("v") + field.code);
            else if (field.kind == kvb::CrpcenKind::Check)
                declaration.checks.insert(field.code, field.code.startsWith(u'C'));
        }
        for (int grid = 0; grid < kvb::crpcenGridCount; ++grid)
            for (int line = 1; line <= kvb::CrpcenGridLines(grid); ++line)
                for (int column = 0; column < kvb::CrpcenGridColumns(grid); ++column) {
                    const QString code = kvb::CrpcenCellCode(grid, line, column);
                    // Every third line is left empty, to show that an empty cell returns as an
                    // empty entry and not as a missing one.
                    declaration.cells.insert(code, line % 3 == 0 ? QString() : code.toLower());
                }
        return declaration;
    }

    // COUNT always returns a row, so the value can be read without testing for the end.
    int rowsOf(const QString& lcode)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM DECLCRP WHERE LCODE=?"), 0, {lcode});
        const int n = platform::CInt(rs.Value(u"N"));
        rs.Close();
        return n;
    }

    // -99 means that no row exists; it differs from the types the tests expect, which run from -2
    // to 1.
    int typeOf(const QString& lcode)
    {
        platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TYPE FROM DECLCRP WHERE LCODE=?"), 0, {lcode});
        const int type = rs.Eof() ? -99 : platform::CInt(rs.Value(u"TYPE"));
        rs.Close();
        return type;
    }
};

TEST_F(CrpcenStore, EveryFieldAndCellComesBackInBothLayouts)
{
    // Both passes write to the same database, so the second also shows that a save replaces the
    // rows of the first. The layout given to the load must be the one used for the save.
    for (const bool alsaceMoselle : {false, true}) {
        const kvb::CrpcenDeclaration saved = everyValue(alsaceMoselle ? 2 : 7);
        kvb::SaveCrpcenDeclaration(saved, alsaceMoselle, db);
        const kvb::CrpcenDeclaration loaded = kvb::LoadCrpcenDeclaration(alsaceMoselle, db);
        EXPECT_EQ(loaded.period, saved.period);
        EXPECT_EQ(loaded.texts, saved.texts);
        EXPECT_EQ(loaded.checks, saved.checks);
        EXPECT_EQ(loaded.cells, saved.cells);
        // Only the selector shown is kept.
        EXPECT_EQ(rowsOf(QStringLiteral("L0")), 1);
    }
}

TEST_F(CrpcenStore, RowsCarryTheirPlacement)
{
    kvb::SaveCrpcenDeclaration(everyValue(0), false, db);
    // In the grids the type follows the column: 0 for column 0, -1 for column 1, -2 for column 3
    // or 4. Check fields carry 1.
    const std::pair<const char*, int> expected[] = {
        {"L0", 0},          {"L2", -1},          {"L5", -1},          {"L1", -2},         {"L17", -2},
        {"LCHEQUE1", 1},    {"LVIREMENT2", 1},   {"LT00-01/00", 0},   {"LT01-12/01", -1}, {"LT02-18/04", -2},
        {"LT03-10/03", -2}, {"LT03-03/00", 0},
    };
    for (const auto& [code, type] : expected)
        EXPECT_EQ(typeOf(QString::fromLatin1(code)), type) << code;
    EXPECT_EQ(rowsOf(QStringLiteral("LT03-03/00")), 1) << "empty cells are written too";
}

// An empty load gives period 0, which is also a valid saved period. Only CrpcenDeclarationHeld
// tells the two apart.
TEST_F(CrpcenStore, NothingHeldReadsEmptyAndClearingEmpties)
{
    EXPECT_FALSE(kvb::CrpcenDeclarationHeld(db));
    const kvb::CrpcenDeclaration empty = kvb::LoadCrpcenDeclaration(false, db);
    EXPECT_EQ(empty.period, 0);
    EXPECT_TRUE(empty.texts.value(QStringLiteral("2")).isEmpty());
    EXPECT_FALSE(empty.checks.value(QStringLiteral("CHEQUE1")));

    kvb::SaveCrpcenDeclaration(everyValue(3), false, db);
    EXPECT_TRUE(kvb::CrpcenDeclarationHeld(db));
    kvb::ClearCrpcenDeclaration(db);
    EXPECT_FALSE(kvb::CrpcenDeclarationHeld(db));
}

TEST_F(CrpcenStore, TheFirstRowOfACodeCounts)
{
    // Older declarations kept both selectors under "L0", the quarter first.
    db.Execute("INSERT INTO DECLCRP (LCODE, TEXTE, TYPE) VALUES ('L0', '3', 0)");
    // Both rows share the code, so a loader that let later rows overwrite earlier ones would
    // return 10 instead of 3.
    db.Execute("INSERT INTO DECLCRP (LCODE, TEXTE, TYPE) VALUES ('L0', '10', 0)");
    // A NULL text must read as an empty string, not fail the load.
    db.Execute("INSERT INTO DECLCRP (LCODE, TEXTE, TYPE) VALUES ('L2', NULL, -1)");
    const kvb::CrpcenDeclaration loaded = kvb::LoadCrpcenDeclaration(false, db);
    EXPECT_EQ(loaded.period, 3);
    EXPECT_TRUE(loaded.texts.value(QStringLiteral("2")).isEmpty());
}

TEST_F(CrpcenStore, AFailedSaveKeepsThePreviousDeclaration)
{
    kvb::SaveCrpcenDeclaration(everyValue(4), false, db);
    // The database refuses the last cell's row: the rows written before it go back.
    kvb::CrpcenDeclaration broken = everyValue(5);
    // This replaces the normal text of that cell. Its 300 000 characters exceed the trigger's
    // limit of 100 000, which no other value approaches.
    broken.cells.insert(kvb::CrpcenCellCode(3, 10, 4), QString(300000, u'x'));
    bool thrown = false;
    try {
        // The trigger is created after the first save, which therefore succeeds. RAISE(ABORT)
        // undoes only the failing statement, so the earlier rows return only if the whole save is
        // one transaction.
        db.Execute("CREATE TRIGGER crpcenrefused BEFORE INSERT ON DECLCRP WHEN length(NEW.TEXTE) > 100000 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        kvb::SaveCrpcenDeclaration(broken, false, db);
    } catch (...) {
        thrown = true;
    }
    ASSERT_TRUE(thrown);
    // Period 4 and not 5: neither the removal of the old rows nor the new rows written before the
    // failure remain.
    EXPECT_EQ(kvb::LoadCrpcenDeclaration(false, db).period, 4);
}

} // namespace
