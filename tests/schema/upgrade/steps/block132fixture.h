// The block of steps 132 to 190 run on a database made from the schema data at 131 (year 2005
// unless told), the chart step 176 stood in by its structure alone.
#pragma once

#include "core/records/year/yearflags.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "tests/schema/upgrade/steps/earlychainfixture.h"
#include "tests/schema/upgrade/steps/stepdbfixture.h"

namespace kvbtest {

// Steps 132 to 190 as the program holds them; 176 as its structure and its version.
inline kvb::UpgradeStepTable Block132Steps(qint32 last = 190)
{
    kvb::UpgradeStepTable all;
    kvb::AddUpgradeStep132(all);
    kvb::AddUpgradeSteps133To139(all);
    kvb::AddUpgradeSteps140To150(all);
    kvb::AddUpgradeSteps151To161(all);
    kvb::AddUpgradeStep162(all);
    kvb::AddUpgradeSteps163To169(all);
    kvb::AddUpgradeSteps170To190(all);
    kvb::UpgradeStepTable steps;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version > last)
            break;
        if (version == 176)
            steps.Add(176, [] {
                kvb::ApplySchemaStep(kvb::MainDb(), 176);
                kvb::ApplySchemaRoutine(kvb::MainDb(), QStringLiteral("WidenNcpt8"));
                // The routine drops these indexes and makes them again over the rebuilt fields.
                kvb::ExecIgnored(kvb::MainDb(), QStringLiteral("CREATE INDEX NCPT ON CPT(NCPT)"));
                kvb::ExecIgnored(kvb::MainDb(), QStringLiteral("CREATE INDEX CPT ON LIGNES_TAXE(CPT)"));
                kvb::RecordDbVersion(176);
            });
        else if (all.Find(version))
            steps.Add(version, *all.Find(version));
    }
    return steps;
}

class Block132Test : public EarlyChainTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        dbPath = path(QStringLiteral("data/KVB.MDB"));
        kvb::InstallMainDb(MakeStepDb(dbPath, 131, QStringLiteral("31/12/2005")));
        kvb::InstallLastNoEcr([](bool, const QString&, bool, platform::db::Database) { return 41; });
        kvb::SetEntryAllowed(true);
    }

    // The block from the recorded version up to last; the database then open again.
    void RunBlock(qint32 last = 190)
    {
        EXPECT_EQ(RunChain(Block132Steps(last), last), kvb::UpgradeOutcome::StepMissing);
        kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    }
};

} // namespace kvbtest
