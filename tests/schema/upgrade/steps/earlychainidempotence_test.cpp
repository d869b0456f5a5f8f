// A step that ignores errors may run again on a database that already has its changes (an
// older program stopped after the changes but before recording the version): it must leave the
// structure as it is and record its version again.
#include "tests/schema/upgrade/steps/earlychainfixture.h"

#include <QSet>

namespace {

using kvbtest::EarlyChainTest;

// The steps one of whose passages lets its first failure end the step: on a database that has
// their changes they stop unrecorded, as they must.
const QSet<qint32>& earlychainidempotenceReportedSteps()
{
    static const QSet<qint32> steps{17, 18, 19, 21, 22, 23, 24, 26, 35, 43, 75, 77, 80, 85, 86, 87, 88, 98, 116, 118};
    return steps;
}

TEST_F(EarlyChainTest, EachErrorsIgnoredStepRunAgainLeavesTheStructureUnchanged)
{
    QStringList faults;
    qint32 rerun = 0;
    const kvb::UpgradeStepTable steps = kvbtest::EarlyChainRerunSteps(
        kvbtest::EarlyChainSteps(), 2, 131, earlychainidempotenceReportedSteps(), faults, rerun);
    EXPECT_EQ(RunChain(steps), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("131"));
    EXPECT_EQ(rerun, 130 - qint32(earlychainidempotenceReportedSteps().size()));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

} // namespace
