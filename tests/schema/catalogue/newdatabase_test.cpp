/*
 * Compares databases made from the schema catalogue with the catalogue itself. Both sides are
 * turned into the same text shape, one from the catalogue at a given version and the other from a
 * dump of the real database, so a difference shows as readable lines. The first group of tests
 * works on a whole accounting-year database at version 378. The second starts from an empty
 * database and makes single tables in it, at earlier versions too, then brings them forward.
 */
#include "core/records/prefs/prefs.h"
#include "platform/db/files/database.h"
#include "platform/db/values/storage.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/catalogue/schemacatalogue.h"
#include "schema/catalogue/schemadump.h"
#include "tests/schema/schemadbfixture.h"
#include "tests/support/temptree.h"

#include <gtest/gtest.h>

namespace {

using kvb::Pref;

// What a database holds of a table, in comparable form: fields in order, indexes by name.
struct NewDbTableShape {
    QStringList fields;
    QStringList indexes;

    // Fields are compared in order, so a field in the wrong position counts as a difference.
    bool operator==(const NewDbTableShape&) const = default;
};

QString NewDbFieldText(const kvb::SchemaField& field)
{
    return QStringLiteral("%1 type %2 size %3 attr %4 zero %5")
        .arg(field.name)
        .arg(field.type)
        .arg(field.size)
        .arg(field.attributes)
        .arg(field.allowZeroLength);
}

QString NewDbIndexText(const kvb::SchemaIndex& index)
{
    // Index names are put in upper case, so that a difference of case alone between the catalogue
    // and the database does not count. Field names keep their case.
    return QStringLiteral("%1 on %2 primary %3 unique %4 ignorenulls %5")
        .arg(index.name.toUpper(), index.fields.join(u','))
        .arg(index.primary)
        .arg(index.unique)
        .arg(index.ignoreNulls);
}

NewDbTableShape NewDbShape(const QList<kvb::SchemaField>& fields, const QList<kvb::SchemaIndex>& indexes)
{
    NewDbTableShape shape;
    for (const kvb::SchemaField& field : fields)
        shape.fields += NewDbFieldText(field);
    for (const kvb::SchemaIndex& index : indexes)
        shape.indexes += NewDbIndexText(index);
    // Sorting makes the order in which indexes were created irrelevant; the order of the fields is
    // left as it is.
    shape.indexes.sort();
    return shape;
}

NewDbTableShape NewDbShapeAt(const kvb::SchemaTable& table, int version)
{
    // This is the expected side: what the catalogue says of the table at that version.
    return NewDbShape(kvb::FieldsAt(table, version), kvb::IndexesAt(table, version));
}

NewDbTableShape NewDbShapeIn(const platform::db::Database& db, const QString& table)
{
    // This is the actual side, read back from the database. A table that is absent is dumped with
    // an empty name.
    const kvb::SchemaTable dumped = kvb::DumpTable(db, table);
    return NewDbShape(dumped.fields, dumped.indexes);
}

// GoogleTest uses this operator to print both shapes when a comparison fails.
std::ostream& operator<<(std::ostream& out, const NewDbTableShape& shape)
{
    return out << shape.fields.join(u'\n').toStdString() << "\n--\n" << shape.indexes.join(u'\n').toStdString();
}

// Every table of the database, in order, with its shape.
QStringList NewDbEverything(const platform::db::Database& db)
{
    QStringList all;
    for (const kvb::SchemaTable& table : kvb::DumpDatabase(db)) {
        const NewDbTableShape shape = NewDbShape(table.fields, table.indexes);
        all += table.name + u':' + shape.fields.join(u';') + u'|' + shape.indexes.join(u';');
    }
    return all;
}

class NewDatabaseTest : public kvbtest::SchemaDbTest {};

TEST_F(NewDatabaseTest, HoldsEveryTableOfTheSchemaAsItStandsNow)
{
    QStringList expected;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        // Two kinds of tables are not expected here: those that belong to another database and
        // those that have no fields at version 378.
        if (!table.database.isEmpty() || kvb::FieldsAt(table, 378).isEmpty())
            continue;
        expected += table.name.toUpper();
        EXPECT_EQ(NewDbShapeIn(db, table.name), NewDbShapeAt(table, 378)) << table.name.toStdString();
    }
    QStringList made;
    for (const kvb::SchemaTable& table : kvb::DumpDatabase(db))
        made += table.name.toUpper();
    // Both lists are sorted, since only the set of tables matters and not the order of their
    // creation. A table too many fails as well as one missing.
    made.sort();
    expected.sort();
    EXPECT_EQ(made, expected);
}

TEST_F(NewDatabaseTest, IsRecordedAtTheProgramsVersion)
{
    EXPECT_EQ(kvb::ReadPref(Pref::NumeroVersionDb), QStringLiteral("378"));
}

TEST_F(NewDatabaseTest, CountersNumberTheRowsAndTextsAcceptTheEmptyText)
{
    // NUM is left out, so the counter must supply 1 and then 2. TIRE is given an empty text, which
    // the field has to accept.
    db.Execute(QStringLiteral("INSERT INTO CHEQUE (TIREUR, TIRE) VALUES (?, ?)"), {QStringLiteral("DUPONT"), QString()});
    db.Execute(QStringLiteral("INSERT INTO CHEQUE (TIREUR, TIRE) VALUES (?, ?)"), {QStringLiteral("MARTIN"), QString()});
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, TIRE FROM CHEQUE ORDER BY NUM"), 4);
    EXPECT_EQ(platform::CLng(rs.Value(u"NUM")), 1);
    EXPECT_EQ(platform::CStr(rs.Value(u"TIRE")), QString());
    rs.MoveNext();
    EXPECT_EQ(platform::CLng(rs.Value(u"NUM")), 2);
}

TEST_F(NewDatabaseTest, EnsuringAgainChangesNothing)
{
    // The row is there to show that a second run keeps the data as well as the structure.
    db.Execute(QStringLiteral("INSERT INTO CHEQUE (TIREUR) VALUES (?)"), {QStringLiteral("DUPONT")});
    const QStringList before = NewDbEverything(db);
    kvb::EnsureAccountingYearSchema(db);
    // The texts hold table names, fields and indexes in dump order, so a table added, lost or
    // moved would show.
    EXPECT_EQ(NewDbEverything(db), before);
    EXPECT_EQ(kvb::ReadPref(Pref::NumeroVersionDb), QStringLiteral("378"));
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM CHEQUE"), 4);
    EXPECT_EQ(platform::CLng(rs.Value(u"N")), 1);
}

TEST_F(NewDatabaseTest, LeavesOutTheTablesOfOtherDatabases)
{
    // An empty name in the dump means that the table does not exist. INDICE is in the catalogue
    // but assigned to another database.
    EXPECT_TRUE(kvb::DumpTable(db, QStringLiteral("INDICE")).name.isEmpty());
}

TEST_F(NewDatabaseTest, MakesATableOfAnotherDatabaseInThatDatabase)
{
    const kvb::SchemaTable* indice = kvb::FindSchemaTable(u"INDICE");
    ASSERT_NE(indice, nullptr);
    platform::db::Database rentIndexes = platform::db::Database::Create(path(QStringLiteral("data/Indice.MDB")));
    // Without a version argument the table is made as at 378, which the comparison below relies
    // on.
    kvb::EnsureSchemaTable(rentIndexes, *indice);
    EXPECT_EQ(NewDbShapeIn(rentIndexes, QStringLiteral("INDICE")), NewDbShapeAt(*indice, 378));
    rentIndexes.Close();
}

class EnsureSchemaTableTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        // Starts with a new database that holds none of the catalogue's tables, so each test
        // decides what is in it.
        db = platform::db::Database::Create(path(QStringLiteral("data/OLD.MDB")));
    }
    void TearDown() override
    {
        // The file lies in the temporary tree, so it is closed before the base fixture finishes.
        db.Close();
        TempTreeTest::TearDown();
    }

    platform::db::Database db;
};

TEST_F(EnsureSchemaTableTest, MakesATableAsItStoodAtAnEarlierVersion)
{
    const kvb::SchemaTable& cheque = *kvb::FindSchemaTable(u"CHEQUE");
    kvb::EnsureSchemaTable(db, cheque, 16);
    const kvb::SchemaTable dumped = kvb::DumpTable(db, QStringLiteral("CHEQUE"));
    ASSERT_FALSE(dumped.fields.isEmpty());
    // MTF is the last field at version 16; JL, for example, comes only with step 77.
    EXPECT_EQ(dumped.fields.last().name, QStringLiteral("MTF"));
    EXPECT_EQ(NewDbShapeIn(db, QStringLiteral("CHEQUE")), NewDbShapeAt(cheque, 16));

    // Later it gains what came since, at the end, and keeps its rows.
    db.Execute(QStringLiteral("INSERT INTO CHEQUE (TIREUR) VALUES (?)"), {QStringLiteral("DUPONT")});
    // The same call on an existing table adds what is missing up to version 378 instead of making
    // the table anew.
    kvb::EnsureSchemaTable(db, cheque);
    EXPECT_EQ(NewDbShapeIn(db, QStringLiteral("CHEQUE")), NewDbShapeAt(cheque, 378));
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT TIREUR, JL FROM CHEQUE"), 4);
    EXPECT_EQ(platform::CStr(rs.Value(u"TIREUR")), QStringLiteral("DUPONT"));
    // A field added later has no value in the rows that were there before it.
    EXPECT_TRUE(rs.Value(u"JL").isNull());
}

TEST_F(EnsureSchemaTableTest, KeepsAnIndexLaterDroppedAndMakesNothingBeforeTheTable)
{
    // The index REF exists at version 12 and is dropped at step 86, so a table made at 12 must
    // still have it.
    kvb::EnsureSchemaTable(db, *kvb::FindSchemaTable(u"TIERS"), 12);
    EXPECT_EQ(NewDbShapeIn(db, QStringLiteral("TIERS")), NewDbShapeAt(*kvb::FindSchemaTable(u"TIERS"), 12));
    EXPECT_TRUE(NewDbShapeIn(db, QStringLiteral("TIERS")).indexes.join(u';').contains(QStringLiteral("REF on REF")));

    // The table belongs to version 272. Asked for at 271, the call succeeds and creates nothing.
    kvb::EnsureSchemaTable(db, *kvb::FindSchemaTable(u"VORELIHISTO"), 271);
    EXPECT_TRUE(kvb::DumpTable(db, QStringLiteral("VORELIHISTO")).name.isEmpty());
}

TEST_F(EnsureSchemaTableTest, MakesACopyFromItsSourceAsItStoodThen)
{
    const kvb::SchemaTable& inspect = *kvb::FindSchemaTable(u"RBQINSPECT");
    // The database is empty, so the source of the copy is not there either: its fields have to
    // come from the catalogue.
    kvb::EnsureSchemaTable(db, inspect);
    EXPECT_EQ(NewDbShapeIn(db, QStringLiteral("RBQINSPECT")), NewDbShapeAt(inspect, 378));
}

TEST_F(EnsureSchemaTableTest, CreatingOverAnExistingFileFailsAndLeavesIt)
{
    // This table is a witness: if the existing file were replaced, it would be gone at the end.
    db.Execute(QStringLiteral("CREATE TABLE KEEP (NUM LONG)"));
    try {
        kvb::CreateAccountingYearDb(path(QStringLiteral("data/OLD.MDB")));
        // Reached only when no error was thrown, which is itself the failure.
        FAIL() << "created over an existing file";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), 3204);
    }
    EXPECT_FALSE(kvb::DumpTable(db, QStringLiteral("KEEP")).name.isEmpty());
}

} // namespace
