// Steps 132 to 190 on a database made from the schema data at 131: the structure they leave is
// the schema data's at 190, and each step that ignores its errors may run again harmlessly.
#include "tests/schema/upgrade/steps/block132fixture.h"

namespace {

using kvbtest::Block132Test;

TEST_F(Block132Test, Version131ThroughTheBlockEqualsTheSchemaDataAt190)
{
    RunBlock();
    platform::db::Database db = platform::db::Database::Open(dbPath);
    const QString difference = kvbtest::EarlyChainSchemaDifference(db, 190);
    db.Close();
    EXPECT_EQ(StoredVersion(), QStringLiteral("190"));
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

// The steps one of whose passages lets its first failure end the step: on a database that has
// their changes they stop unrecorded, as they must (176 stands in for the chart step).
const QSet<qint32>& block132ReportedSteps()
{
    static const QSet<qint32> steps{140, 176, 180, 181};
    return steps;
}

TEST_F(Block132Test, EachErrorsIgnoredStepRunAgainLeavesTheStructureUnchanged)
{
    QStringList faults;
    qint32 rerun = 0;
    const kvb::UpgradeStepTable steps =
        kvbtest::EarlyChainRerunSteps(kvbtest::Block132Steps(), 132, 190, block132ReportedSteps(), faults, rerun);
    EXPECT_EQ(RunChain(steps, 190), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("190"));
    EXPECT_GT(rerun, 40);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

} // namespace
