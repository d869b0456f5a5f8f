// Steps 191 to 251 run on a database made from the schema data at version 190, and step 176 on
// one made at 175: each ends equal to the schema data of its last version.
#include "tests/schema/upgrade/steps/latechainfixture.h"

namespace {

using kvbtest::LateChainTest;

TEST_F(LateChainTest, Version190ThroughTheChainEqualsTheSchemaDataAt251)
{
    EXPECT_EQ(RunLateChain(), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("251"));
    platform::db::Database db = platform::db::Database::Open(dbPath);
    const QString difference = kvbtest::EarlyChainSchemaDifference(db, 251);
    db.Close();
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
    platform::db::Database db = platform::db::Database::Open(dbPath);
    const QString difference = kvbtest::EarlyChainSchemaDifference(db, 176);
    db.Close();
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
    QStringList faults;
    qint32 rerun = 0;
    const kvb::UpgradeStepTable steps =
        kvbtest::EarlyChainRerunSteps(kvbtest::LateChainSteps(), 191, 251, latechainReportedSteps(), faults, rerun);
    EXPECT_EQ(RunLateChainWith(steps), kvb::UpgradeOutcome::StepMissing);
    EXPECT_EQ(StoredVersion(), QStringLiteral("251"));
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
    EXPECT_GE(rerun, 40);
}

} // namespace
