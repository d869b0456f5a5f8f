// The block of steps 252 to 313 (the interest levies) run on a database made from the schema
// data at 251, accounting date in 2013.
#pragma once

#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "tests/schema/upgrade/steps/earlychainfixture.h"
#include "tests/schema/upgrade/steps/stepdbfixture.h"

namespace kvbtest {

// The steps of versions 252 to 313 as the program holds them.
inline kvb::UpgradeStepTable LevyChainSteps()
{
    kvb::UpgradeStepTable steps;
    kvb::AddUpgradeSteps252To267(steps);
    kvb::AddUpgradeSteps272To294(steps);
    kvb::AddUpgradeSteps295To313(steps);
    return steps;
}

class LevyChainTest : public EarlyChainTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        dbPath = path(QStringLiteral("data/KVB.MDB"));
        kvb::InstallMainDb(MakeStepDb(dbPath, 251, QStringLiteral("15/06/2013")));
        kvb::InstallLastNoEcr([](bool, const QString&, bool, platform::db::Database) { return 41; });
        kvb::InstallOpenArchDb([this] { return OpenArchive(); });
    }

    void TearDown() override
    {
        kvb::InstallOpenArchDb({});
        EarlyChainTest::TearDown();
    }

    // The account archive of the tree ("data/ANT/ARCH_KVB.MDB"), made with its entry lines at the
    // first opening.
    platform::db::Database OpenArchive()
    {
        const QString file = path(QStringLiteral("data/ANT/ARCH_KVB.MDB"));
        if (QFile::exists(file))
            return platform::db::Database::Open(file);
        QDir().mkpath(QFileInfo(file).path());
        platform::db::Database made = platform::db::Database::Create(file);
        made.Execute("CREATE TABLE ECR (NUM COUNTER, NOECR LONG, MT DOUBLE)");
        return made;
    }

    // The block from the recorded version up to last (the chain then stops at the next one); the
    // database then open again.
    void RunBlock(qint32 last = 313)
    {
        const kvb::UpgradeStepTable all = LevyChainSteps();
        kvb::UpgradeStepTable steps;
        for (const qint32 version : kvb::UpgradeChainVersions()) {
            if (version <= last && all.Find(version))
                steps.Add(version, *all.Find(version));
        }
        EXPECT_EQ(RunChain(steps, last), kvb::UpgradeOutcome::StepMissing);
        kvb::InstallMainDb(platform::db::Database::Open(dbPath));
    }

    // One step of the block, run as the chain runs it, on the open database.
    static void RunStep(qint32 version)
    {
        const kvb::UpgradeStepTable steps = LevyChainSteps();
        kvb::RunningUpgradeStepScope running(version);
        (*steps.Find(version))();
    }

    // One value of the first row of a query on the open database, as text; "" without a row.
    static QString Value(const QString& sql, const QList<platform::Variant>& parameters = {})
    {
        platform::db::Recordset rs = kvb::MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
        return rs.Eof() || rs.Value(0).isNull() ? QString() : platform::CStr(rs.Value(0));
    }

    // The rows of a table of the open database, those where says when given.
    static qint64 Rows(const QString& table, const QString& where = QString())
    {
        return kvb::CountRows(QStringLiteral("FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where));
    }
};

} // namespace kvbtest
