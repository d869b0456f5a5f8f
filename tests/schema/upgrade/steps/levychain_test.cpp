// Steps 252 to 313 run on a database made from the schema data at version 251.
#include "tests/schema/upgrade/steps/levychainfixture.h"

#include <QSet>

namespace {

using kvbtest::LevyChainTest;

TEST_F(LevyChainTest, Version251ThroughTheChainEqualsTheSchemaDataAt313)
{
    RunBlock();
    platform::db::Database db = platform::db::Database::Open(dbPath);
    const QString difference = kvbtest::EarlyChainSchemaDifference(db, 313);
    db.Close();
    EXPECT_EQ(StoredVersion(), QStringLiteral("313"));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

// The steps one of whose passages lets its first failure end the step: on a database that has
// their changes they stop unrecorded, as they must.
const QSet<qint32>& levychainReportedSteps()
{
    static const QSet<qint32> steps{260};
    return steps;
}

// A step that ignores errors may run again on a database that already has its changes: it leaves
// the structure as it is and records its version again.
TEST_F(LevyChainTest, EachErrorsIgnoredStepRunAgainLeavesTheStructureUnchanged)
{
    QStringList faults;
    qint32 rerun = 0;
    const kvb::UpgradeStepTable steps =
        kvbtest::EarlyChainRerunSteps(kvbtest::LevyChainSteps(), 252, 313, levychainReportedSteps(), faults, rerun);
    EXPECT_EQ(RunChain(steps, 313), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("313"));
    // Versions 252 to 267, 272, 273 and 275 to 313.
    EXPECT_EQ(rerun, 57 - qint32(levychainReportedSteps().size()));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

} // namespace
