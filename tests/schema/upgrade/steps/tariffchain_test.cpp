// Steps 314 to 378 run on a database made from the schema data at version 313.
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

namespace {

using kvbtest::TariffChainTest;

TEST_F(TariffChainTest, VersionThreeThirteenThroughTheBlockEqualsTheSchemaDataAt378)
{
    EXPECT_EQ(RunBlock(), kvb::UpgradeOutcome::Upgraded) << qPrintable(LogText());
    QStringList expected;
    QStringList actual;
    for (const kvb::SchemaTable& table : kvb::AccountingYearSchema()) {
        if (!table.database.isEmpty() || kvbtest::IsTariffFileTable(table))
            continue;
        expected += kvbtest::EarlyChainLines(table.name, kvb::FieldsAt(table, 378), kvb::IndexesAt(table, 378), true);
        const kvb::SchemaTable made = kvb::DumpTable(kvb::MainDb(), table.name);
        if (!made.name.isEmpty())
            actual += kvbtest::EarlyChainLines(table.name, made.fields, made.indexes, true);
    }
    EXPECT_EQ(StoredVersion(), QStringLiteral("378"));
    // Only the ignored failures of the fields of the tariff file's tables, which it never brought.
    EXPECT_FALSE(LogText().contains(QStringLiteral("interrompue"))) << qPrintable(LogText());
    const QString difference = kvbtest::EarlyChainDifference(expected, actual);
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

} // namespace
