// Steps 191 to 251 run on a database made from the schema data at version 190, and step 176 on
// one made at 175: each ends equal to the schema data of its last version.
#include "tests/schema/upgrade/steps/latechainfixture.h"

namespace {

using kvbtest::LateChainTest;

TEST_F(LateChainTest, Version190ThroughTheChainEqualsTheSchemaDataAt251)
{
    EXPECT_EQ(RunLateChain(), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("251"));
    const QString difference = kvbtest::EarlyChainGoldenDifference(dbPath, 251);
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

class Step176Test : public LateChainTest {
protected:
    qint32 FirstVersion() const override { return 175; }
};

TEST_F(Step176Test, Version175ThroughStep176EqualsTheSchemaDataAt176)
{
    EXPECT_EQ(RunChain(kvbtest::LateChainStepsUpTo(176), 176), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("176"));
    const QString difference = kvbtest::EarlyChainGoldenDifference(dbPath, 176);
    EXPECT_TRUE(difference.isEmpty()) << qPrintable(difference);
}

// The steps one of whose passages lets its first failure end the step: run again on a database
// that has their changes, they stop unrecorded, as they must.
const QSet<qint32>& latechainReportedSteps()
{
    static const QSet<qint32> steps{207, 211, 215, 217, 218, 219, 221, 223, 226, 232};
    return steps;
}

TEST_F(LateChainTest, EachErrorsIgnoredStepRunAgainLeavesTheStructureUnchanged)
{
    const kvb::UpgradeStepTable production = kvbtest::LateChainSteps();
    kvb::UpgradeStepTable steps;
    kvbtest::EarlyChainRerun result;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version >= 191 && version <= 251)
            steps.Add(version, kvbtest::EarlyChainRerunStep(version, version == 196 ? 197 : version,
                                                            *production.Find(version), latechainReportedSteps(), result));
    }
    EXPECT_EQ(RunLateChainWith(steps), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("251"));
    EXPECT_TRUE(result.faults.isEmpty()) << qPrintable(result.faults.join(u'\n'));
    EXPECT_GE(result.rerun, 40);
}

} // namespace
