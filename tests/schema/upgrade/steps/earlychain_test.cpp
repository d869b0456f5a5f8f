// Steps 2 to 131 run on a database made from the schema data at version 1.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

namespace {

using kvbtest::EarlyChainTest;

TEST_F(EarlyChainTest, VersionOneThroughTheChainEqualsTheSchemaDataAt131)
{
    RunTo131();
    platform::db::Database db = platform::db::Database::Open(dbPath);
    const QString difference = kvbtest::EarlyChainSchemaDifference(db, 131);
    db.Close();
    EXPECT_EQ(StoredVersion(), QStringLiteral("131"));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

} // namespace
