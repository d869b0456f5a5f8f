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
    static const QSet<qint32> steps{17, 18, 19, 21, 22, 23, 26, 43, 75, 77, 80, 85, 87, 88, 98, 116, 118};
    return steps;
}

TEST_F(EarlyChainTest, EachErrorsIgnoredStepRunAgainLeavesTheStructureUnchanged)
{
    const kvb::UpgradeStepTable production = kvbtest::EarlyChainSteps();
    kvb::UpgradeStepTable steps;
    QStringList faults;
    qint32 rerun = 0;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version > 131)
            break;
        const kvb::UpgradeStepTable::Routine step = *production.Find(version);
        steps.Add(version, [&, version, step] {
            step();
            if (earlychainidempotenceReportedSteps().contains(version) || kvb::ReadDbVersion() != version)
                return;
            ++rerun;
            const QStringList before = kvbtest::EarlyChainStructure(kvb::MainDb());
            kvb::RecordDbVersion(version - 1);
            try {
                step();
            } catch (const std::exception& error) {
                faults.append(QStringLiteral("step %1 failed again: %2").arg(version).arg(QString::fromLocal8Bit(error.what())));
                return;
            }
            if (kvb::ReadDbVersion() != version)
                faults.append(QStringLiteral("step %1 left version %2").arg(version).arg(kvb::ReadDbVersion()));
            const QString difference = kvbtest::EarlyChainDifference(before, kvbtest::EarlyChainStructure(kvb::MainDb()));
            if (!difference.isEmpty())
                faults.append(QStringLiteral("step %1 changed the structure:\n%2").arg(version).arg(difference));
        });
    }
    EXPECT_EQ(RunChain(steps), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("131"));
    EXPECT_EQ(rerun, 130 - qint32(earlychainidempotenceReportedSteps().size()));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
}

} // namespace
