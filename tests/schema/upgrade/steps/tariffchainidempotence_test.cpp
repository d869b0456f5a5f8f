// A step of 314 to 378 that ignores errors may run again on a database that already has its
// changes: it must leave the structure as it is and record its version again.
#include "tests/schema/upgrade/steps/tariffchainfixture.h"

#include <QSet>

namespace {

using kvbtest::TariffChainTest;

// The steps whose structure passage lets its first failure end the step: on a database that has
// their tables or fields they stop unrecorded, as they must.
const QSet<qint32>& tariffchainidempotenceReportedSteps()
{
    static const QSet<qint32> steps{316, 332, 342, 363, 373};
    return steps;
}

TEST_F(TariffChainTest, EachErrorsIgnoredStepRunAgainLeavesTheStructureUnchanged)
{
    const kvb::UpgradeStepTable production = kvbtest::TariffChainSteps();
    kvb::UpgradeStepTable steps;
    QStringList faults;
    qint32 rerun = 0;
    QList<qint32> held;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (!production.Find(version))
            continue;
        held.append(version);
        const kvb::UpgradeStepTable::Routine step = *production.Find(version);
        steps.Add(version, [&, version, step] {
            try {
                step();
            } catch (const std::exception& error) {
                faults.append(QStringLiteral("step %1 failed: %2").arg(version).arg(QString::fromLocal8Bit(error.what())));
                throw;
            }
            if (kvb::ReadDbVersion() != version)
                faults.append(QStringLiteral("step %1 failed").arg(version));
            if (tariffchainidempotenceReportedSteps().contains(version) || kvb::ReadDbVersion() != version)
                return;
            ++rerun;
            held.removeOne(version);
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
    kvbtest::DialogScript dialogs;
    kvbtest::RecordingUpgradeHost host(dbPath);
    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, steps), kvb::UpgradeOutcome::Upgraded) << qPrintable(LogText());
    // What is left of the held steps: the reported ones.
    EXPECT_EQ(QSet<qint32>(held.begin(), held.end()), tariffchainidempotenceReportedSteps());
    EXPECT_GT(rerun, 0);
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n')) << qPrintable(LogText());
}

} // namespace
