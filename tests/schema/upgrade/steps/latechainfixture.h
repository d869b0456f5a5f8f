// An accounting-year database made from the schema data at version 190 (or another version a
// test gives), run through steps 176 and 191 to 251 as the program holds them.
#pragma once

#include "core/settings/officefolders.h"
#include "tests/schema/upgrade/steps/earlychainfixture.h"

namespace kvbtest {

// Steps 176 and 191 to 251 as the program holds them.
inline kvb::UpgradeStepTable LateChainSteps()
{
    kvb::UpgradeStepTable steps;
    kvb::AddUpgradeStep176(steps);
    kvb::AddUpgradeSteps191To199(steps);
    kvb::AddUpgradeSteps200To216(steps);
    kvb::AddUpgradeSteps217To226(steps);
    kvb::AddUpgradeSteps227To240(steps);
    kvb::AddUpgradeSteps241To251(steps);
    return steps;
}

// The late steps up to last only, so that the chain stops after it.
inline kvb::UpgradeStepTable LateChainStepsUpTo(qint32 last)
{
    const kvb::UpgradeStepTable all = LateChainSteps();
    kvb::UpgradeStepTable steps;
    for (const qint32 version : kvb::UpgradeChainVersions()) {
        if (version <= last && all.Find(version))
            steps.Add(version, *all.Find(version));
    }
    return steps;
}

class LateChainTest : public EarlyChainTest {
protected:
    qint32 FirstVersion() const override { return 190; }

    void SetUp() override
    {
        EarlyChainTest::SetUp();
        kvb::InitOfficeFolders();
    }

    // The chain from the recorded version on through the late steps: one opening up to 210 (the
    // chain then stops), the next one up to 251; the database is then open again as the open
    // database. The steps' own messages of each opening are answered OK.
    kvb::UpgradeOutcome RunLateChain(const QStringList& before210 = {}, const QStringList& after210 = {})
    {
        return RunLateChainWith(LateChainSteps(), before210, after210);
    }
    kvb::UpgradeOutcome RunLateChainWith(const kvb::UpgradeStepTable& steps, const QStringList& before210 = {},
                                         const QStringList& after210 = {})
    {
        if (kvb::ReadDbVersion() < 210) {
            DialogScript dialogs;
            for (const QString& message : before210)
                dialogs.AnswerMsgBox(platform::ui::vbOK, message);
            dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("pour poursuivre la mise à jour"));
            RecordingUpgradeHost host(dbPath);
            EXPECT_EQ(kvb::CheckAndUpgradeDb(host, steps), kvb::UpgradeOutcome::Restart);
            kvb::InstallMainDb(platform::db::Database::Open(dbPath));
        }
        kvb::UpgradeOutcome outcome;
        {
            DialogScript dialogs;
            for (const QString& message : after210)
                dialogs.AnswerMsgBox(platform::ui::vbOK, message);
            dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("l'étape 252 n'existe pas"));
            RecordingUpgradeHost host(dbPath);
            outcome = kvb::CheckAndUpgradeDb(host, steps);
        }
        kvb::InstallMainDb(platform::db::Database::Open(dbPath));
        return outcome;
    }

    // One step of the late block run alone on the open database, as the chain runs it.
    void RunLateStep(qint32 version)
    {
        const kvb::UpgradeStepTable steps = LateChainSteps();
        kvb::RecordDbVersion(version - 1);
        (*steps.Find(version))();
    }
};

} // namespace kvbtest
