// Steps 2 to 131 run on a database made from the schema data at version 1.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include <algorithm>

namespace {

using kvbtest::EarlyChainTest;

TEST_F(EarlyChainTest, VersionOneThroughTheChainEqualsTheSchemaDataAt131)
{
    RunTo131();
    platform::db::Database db = platform::db::Database::Open(dbPath);
    QStringList expected;
    QStringList actual;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (!table.database.isEmpty())
            continue;
        expected += kvbtest::EarlyChainLines(table.name, kvb::FieldsAt(table, 131), kvb::IndexesAt(table, 131));
        const kvb::SchemaTable made = kvb::DumpTable(db, table.name);
        QList<kvb::SchemaIndex> indexes;
        for (const kvb::SchemaIndex& index : made.indexes) {
            // An index only the repair of one office makes; a name the chain also makes is compared.
            const bool office = std::all_of(table.indexes.begin(), table.indexes.end(), [&](const kvb::SchemaIndex& i) {
                return i.office || i.name.compare(index.name, Qt::CaseInsensitive) != 0;
            }) && std::any_of(table.indexes.begin(), table.indexes.end(), [&](const kvb::SchemaIndex& i) {
                return i.name.compare(index.name, Qt::CaseInsensitive) == 0;
            });
            if (!office)
                indexes.append(index);
        }
        if (!made.name.isEmpty())
            actual += kvbtest::EarlyChainLines(table.name, made.fields, indexes);
    }
    db.Close();
    EXPECT_EQ(StoredVersion(), QStringLiteral("131"));
    const QString difference = kvbtest::EarlyChainDifference(expected, actual);
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

} // namespace
