/*
 * Runs the database upgrade chain on a test year and checks which steps ran, which version was
 * recorded, what the user was asked and whether the year was left open. The chain tests store a
 * version, create a host that counts opens and ends, and call CheckAndUpgradeDb with a step table.
 * Dialog answers are scripted before that call, because the questions come during it. The steps
 * from TestSteps note their number in ran; its first argument lists steps that fail, its second
 * steps left out of the table.
 */
#include "tests/schema/upgradechainfixture.h"

#include "tests/support/dialogscript.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/error.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using kvb::Pref;
using kvb::UpgradeOutcome;
using kvbtest::UpgradeChainTest;

const QString upgradechainRestartText = QStringLiteral("Relancez TALVO COMPTA pour poursuivre la mise à jour...");

QList<qint32> upgradechainWithout(QList<qint32> versions, qint32 version)
{
    versions.removeAll(version);
    return versions;
}

// One starting version and what a single opening must make of it. firstRun and lastRun bound the
// steps that run; after is the version recorded at the end.
struct UpgradeChainCase {
    const char* stored; // nullptr: no row 46
    qint32 firstRun;    // 0: no step runs
    qint32 lastRun;
    const char* after;
    UpgradeOutcome outcome;
};

// Readable and stable test names: the recorded text, not the bytes of the case.
void PrintTo(const UpgradeChainCase& c, std::ostream* out)
{
    *out << (c.stored ? '"' + std::string(c.stored) + '"' : std::string("no row"));
}

std::string upgradechainCaseName(const ::testing::TestParamInfo<UpgradeChainCase>& info)
{
    // The null pointer has to be ruled out before the first character is read. Both cases without
    // text get a word, because test names must differ and cannot hold quotes or spaces.
    const char* stored = info.param.stored;
    if (!stored)
        return "NoRow";
    if (!*stored)
        return "Empty";
    return std::string("Recorded_") + stored;
}

class UpgradeChainCases : public UpgradeChainTest, public ::testing::WithParamInterface<UpgradeChainCase> {};

TEST_P(UpgradeChainCases, RunsTheDueStepsInOrder)
{
    const UpgradeChainCase c = GetParam();
    // A null QString stands for no row at all, while the case "" stores an empty text; both must
    // start the chain at step 2.
    StoreVersion(c.stored ? QString::fromUtf8(c.stored) : QString());
    kvbtest::DialogScript dialogs;
    const bool restarts = c.outcome == UpgradeOutcome::Restart;
    if (restarts)
        dialogs.AnswerMsgBox(platform::ui::vbOK, upgradechainRestartText);
    kvbtest::RecordingUpgradeHost host(dbPath);

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps()), c.outcome);

    // Step 196 records 197, so a database below 196 passes over step 197.
    QList<qint32> expected = c.firstRun ? Range(c.firstRun, c.lastRun) : QList<qint32>();
    // Recorded 195 gives 196, then 198 to 210. Recorded 196 starts at 197 itself and keeps it,
    // which is why firstRun is tested and not whether the range holds 197.
    if (c.firstRun && c.firstRun < 197)
        expected = upgradechainWithout(expected, 197);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(StoredVersion(), QString::fromUtf8(c.after));
    // A year that is up to date is not opened exclusively; the others are, once for the whole run
    // and not once per step.
    EXPECT_EQ(host.exclusiveOpens, c.firstRun ? 1 : 0);
    EXPECT_EQ(host.quits, restarts ? 1 : 0);
    EXPECT_EQ(host.ends, restarts ? 1 : 0);
    if (restarts) {
        EXPECT_EQ(host.quitAsk, 0);
        ASSERT_EQ(dialogs.Asked().size(), 1);
        EXPECT_EQ(dialogs.Asked()[0].prompt, upgradechainRestartText);
        EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Mise à jour"));
        EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbInformation);
    }
    if (c.outcome == UpgradeOutcome::Upgraded) {
        // Back to a shared open with its parameter recordset.
        EXPECT_EQ(host.sharedOpens, 1);
        EXPECT_TRUE(kvb::MainDbOpen());
        EXPECT_FALSE(kvb::MainDb().Exclusive());
        EXPECT_EQ(kvb::ReadPref(Pref::NumeroVersionDb), QStringLiteral("378"));
    }
}

// The versions sit at the turning points of the chain. An empty text and "abc" count like 0 and
// start at 2. The cases below 210 stop at 210 and ask for a restart; from 210 on the run goes
// through to 378. Recorded 170 starts at 169, not at 171.
INSTANTIATE_TEST_SUITE_P(
    Versions, UpgradeChainCases,
    ::testing::Values(UpgradeChainCase{"378", 0, 0, "378", UpgradeOutcome::UpToDate},
                      UpgradeChainCase{"", 2, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{nullptr, 2, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"0", 2, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"abc", 2, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"170", 169, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"167", 169, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"168", 169, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"195", 196, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"196", 197, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"205", 206, 210, "210", UpgradeOutcome::Restart},
                      UpgradeChainCase{"210", 211, 378, "378", UpgradeOutcome::Upgraded},
                      UpgradeChainCase{"267", 272, 378, "378", UpgradeOutcome::Upgraded},
                      UpgradeChainCase{"273", 275, 378, "378", UpgradeOutcome::Upgraded},
                      UpgradeChainCase{"377", 378, 378, "378", UpgradeOutcome::Upgraded}),
    upgradechainCaseName);

TEST_F(UpgradeChainTest, ChainPassesOverTheVersionsWithoutStep)
{
    const QList<qint32>& versions = kvb::UpgradeChainVersions();
    // From 2 to 378 there are 377 numbers, and the 7 listed below have no step: 377 - 7 = 370. A
    // step added to the chain changes this count.
    EXPECT_EQ(versions.size(), 370);
    EXPECT_EQ(versions.first(), 2);
    EXPECT_EQ(versions.last(), 378);
    for (const qint32 skipped : {167, 168, 268, 269, 270, 271, 274})
        EXPECT_FALSE(kvb::IsUpgradeChainVersion(skipped)) << skipped;
}

TEST_F(UpgradeChainTest, StepRunsWhateverItsNeighboursRecorded)
{
    // 267 resumes at 272: the recorded 267 must not make 268 to 271 due.
    StoreVersion(QStringLiteral("267"));
    kvbtest::RecordingUpgradeHost host(dbPath);
    kvb::CheckAndUpgradeDb(host, TestSteps());
    EXPECT_EQ(ran.first(), 272);
    // 274 has no step, so 273 must be followed by 275 and the gap must not stop the run.
    EXPECT_FALSE(ran.contains(274));
    EXPECT_TRUE(ran.contains(273));
    EXPECT_TRUE(ran.contains(275));
}

TEST_F(UpgradeChainTest, AnOpeningMakesTheProgramsOwnIndexesTheYearLacks)
{
    // 378 is the latest version, so no step is due and the indexes added below can only come from
    // the opening itself.
    StoreVersion(QStringLiteral("378"));
    kvb::MainDb().Execute("CREATE TABLE ECR (NUM COUNTER, NUMCPT LONG, [DATE] DATETIME, CENTRALISE YESNO, AVANCE SHORT)");
    kvb::MainDb().Execute("CREATE TABLE VIREMENTS (NUM COUNTER, NUMCPT LONG, DATECREA DATETIME)");
    kvb::MainDb().Execute("CREATE INDEX NUMCPTDATE ON VIREMENTS(NUMCPT, DATECREA)");
    kvb::MainDb().Execute("CREATE TABLE CPT (NUM COUNTER, BQ_IBAN TEXT(40))");
    // A table the index cannot be made on is left as it is, and the opening goes on.
    kvb::MainDb().Execute("CREATE TABLE VRTVALID (NUM COUNTER, NUMCPT LONG)");
    kvbtest::RecordingUpgradeHost host(dbPath);

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps()), UpgradeOutcome::UpToDate);

    const auto indexes = [](const char* table) {
        QStringList names;
        const platform::db::IndexCollection all = kvb::MainDb().TableDefs()[QString::fromLatin1(table)].Indexes();
        for (int i = 0; i < all.Count(); ++i)
            names += all[i].Name().toUpper();
        return names;
    };
    EXPECT_EQ(indexes("ECR"), (QStringList{u"NUMCPTDATE"_qs, u"CENTRALISEAVANCE"_qs}));
    EXPECT_EQ(indexes("VIREMENTS"), QStringList(u"NUMCPTDATE"_qs));
    EXPECT_EQ(indexes("VRTVALID"), QStringList());
    EXPECT_EQ(indexes("CPT"), QStringList(u"BQ_IBAN"_qs));
    EXPECT_TRUE(ran.isEmpty());
}

TEST_F(UpgradeChainTest, NewerDatabaseIsRefusedUntouched)
{
    StoreVersion(QStringLiteral("379"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK);
    kvbtest::RecordingUpgradeHost host(dbPath);

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps()), UpgradeOutcome::Refused);

    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              QStringLiteral("Cette version du programme est trop ancienne pour accéder à l'exercice 'Exercice 2011'"));
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Fin du programme."));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbCritical);
    EXPECT_TRUE(ran.isEmpty());
    // The refusal has to come before the exclusive open and before any step.
    EXPECT_EQ(host.exclusiveOpens, 0);
    EXPECT_EQ(host.ends, 1);
    EXPECT_FALSE(kvb::MainDbOpen());
    EXPECT_EQ(StoredVersion(), QStringLiteral("379"));
}

TEST_F(UpgradeChainTest, BusyDatabaseAsksAgainThenEndsOnNo)
{
    StoreVersion(QStringLiteral("300"));
    // Stays open until after the checks, so that the second try fails like the first. Closed
    // earlier, it would let the upgrade go through.
    platform::db::Database other = platform::db::Database::Open(dbPath); // another workstation
    const QString question = QStringLiteral(
        "TALVO COMPTA doit procéder à une mise à jour des données de l'exercice 'Exercice 2011', mais celle-ci "
        "n'est pas possible car d'autres postes utilisent cet exercice.\r\nVoulez-vous essayer à nouveau ?");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, question).AnswerMsgBox(platform::ui::vbNo, question);
    kvbtest::RecordingUpgradeHost host(dbPath);

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps()), UpgradeOutcome::NotExclusive);

    ASSERT_EQ(dialogs.Asked().size(), 2);
    EXPECT_EQ(dialogs.Asked()[0].prompt, question);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("TALVO COMPTA"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbYesNo + platform::ui::vbCritical);
    EXPECT_EQ(host.exclusiveOpens, 2);
    EXPECT_EQ(host.ends, 1);
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_FALSE(kvb::MainDbOpen());
    other.Close();
    EXPECT_EQ(StoredVersion(), QStringLiteral("300"));
}

// A host whose second exclusive try comes after the other workstation has left.
class UpgradeReleasingHost : public kvbtest::RecordingUpgradeHost {
public:
    UpgradeReleasingHost(const QString& path, platform::db::Database other) : RecordingUpgradeHost(path), other_(other) {}
    int OpenYearDb(bool exclusive) override
    {
        // exclusiveOpens is read before the base class counts the present try: it is 0 at the
        // first, which fails, and 1 at the second, when the file is freed just in time.
        if (exclusive && exclusiveOpens == 1)
            other_.Close();
        return RecordingUpgradeHost::OpenYearDb(exclusive);
    }

private:
    platform::db::Database other_;
};

TEST_F(UpgradeChainTest, BusyDatabaseUpgradesOnceFreedAfterYes)
{
    StoreVersion(QStringLiteral("370"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous essayer à nouveau ?"));
    UpgradeReleasingHost host(dbPath, platform::db::Database::Open(dbPath));

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps()), UpgradeOutcome::Upgraded);

    EXPECT_EQ(host.exclusiveOpens, 2);
    EXPECT_EQ(ran, Range(371, 378));
    EXPECT_EQ(StoredVersion(), QStringLiteral("378"));
}

TEST_F(UpgradeChainTest, FailedStepRecordsNothingAndTheNextRecordsItsOwn)
{
    StoreVersion(QStringLiteral("300"));
    kvbtest::RecordingUpgradeHost host(dbPath);

    // Steps 301 and 378 fail. A failed step is written to the log and does not stop the chain, and
    // the outcome is still Upgraded.
    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps({301, 378})), UpgradeOutcome::Upgraded);

    // No message; every step from 301 ran once, 302 recorded over the failed 301, and the
    // failed last step left 377.
    EXPECT_EQ(ran, Range(301, 378));
    // With 377 left in the database, the next opening finds step 378 due again, as in the case
    // "377" above.
    EXPECT_EQ(StoredVersion(), QStringLiteral("377"));
    const QString log = platform::ReadTextFile(path(QStringLiteral("data/KVB-MAJ.LOG")));
    EXPECT_TRUE(log.contains(QStringLiteral("\tEtape 301\tErreur 3010 : La table 'USER' existe déjà.")));
    EXPECT_TRUE(log.contains(QStringLiteral("\tEtape 378\t")));
}

TEST_F(UpgradeChainTest, MissingStepStopsBeforeItAtTheVersionReached)
{
    StoreVersion(QStringLiteral("290"));
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("l'étape 300 n'existe pas"));
    kvbtest::RecordingUpgradeHost host(dbPath);

    // Step 300 is left out of the table although the chain expects it. Unlike a step that fails, a
    // missing one stops the run: 291 to 299 have been done and 299 stays recorded.
    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, TestSteps({}, {300})), UpgradeOutcome::StepMissing);

    EXPECT_FALSE(kvb::OpeningGoesOn(UpgradeOutcome::StepMissing));
    EXPECT_EQ(ran, Range(291, 299));
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].prompt,
              QStringLiteral("La mise à jour des données de l'exercice 'Exercice 2011' ne peut pas être poursuivie : "
                             "l'étape 300 n'existe pas dans cette version du programme.\r\n"
                             "L'exercice reste à la version 299 et ne peut pas être ouvert."));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbCritical);
    EXPECT_EQ(host.ends, 1);
    EXPECT_FALSE(kvb::MainDbOpen());
    EXPECT_EQ(StoredVersion(), QStringLiteral("299"));
}

TEST_F(UpgradeChainTest, StepThatClosedTheDatabaseLeavesItReopened)
{
    StoreVersion(QStringLiteral("376"));
    // Step 377 is left out first because Add throws on a version that the table already holds.
    kvb::UpgradeStepTable steps = TestSteps({}, {377});
    steps.Add(377, [this] {
        ran.append(377);
        // The error comes with no database open, so the chain has to reopen it; otherwise step 378
        // could not record its version.
        kvb::CloseMainDb();
        platform::Raise(3024, QStringLiteral("Fichier introuvable"));
    });
    kvbtest::RecordingUpgradeHost host(dbPath);

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, steps), UpgradeOutcome::Upgraded);

    EXPECT_EQ(ran, Range(377, 378));
    EXPECT_EQ(StoredVersion(), QStringLiteral("378"));
}

TEST_F(UpgradeChainTest, StepReopensTheDatabaseSharedThroughTheRunningHost)
{
    StoreVersion(QStringLiteral("376"));
    kvb::UpgradeStepTable steps = TestSteps({}, {377, 378});
    // Starts as false, so the test also fails if step 378 does not run at all.
    bool sharedAfter = false;
    steps.Add(377, [] {
        // The host is there while the chain runs and is null again after it. A failed ASSERT
        // leaves this lambda, not the whole test.
        kvb::UpgradeHost* host = kvb::RunningUpgradeHost();
        ASSERT_NE(host, nullptr);
        // The order counts: the exclusive open is closed before the shared one is made, and the
        // version is recorded once the parameter recordset is open again.
        host->CloseYearDb();
        ASSERT_EQ(host->OpenYearDb(false), 0);
        host->ReopenPrefRs();
        kvb::RecordDbVersion(377);
    });
    steps.Add(378, [&sharedAfter] {
        // Looks at the database as step 378 finds it: the chain must keep the shared open made by
        // step 377.
        sharedAfter = !kvb::MainDb().Exclusive();
        kvb::RecordDbVersion(378);
    });
    kvbtest::RecordingUpgradeHost host(dbPath);

    EXPECT_EQ(kvb::CheckAndUpgradeDb(host, steps), UpgradeOutcome::Upgraded);

    EXPECT_TRUE(sharedAfter);
    EXPECT_EQ(kvb::RunningUpgradeHost(), nullptr);
    EXPECT_EQ(StoredVersion(), QStringLiteral("378"));
}

TEST(UpgradeStepTable, RefusesVersionsOutsideTheChainAndDuplicates)
{
    kvb::UpgradeStepTable steps;
    const auto nothing = [] {};
    steps.Add(2, nothing);
    // Refused are a version already present, the gap 167, 379 above the last version and 1 below
    // the first.
    EXPECT_THROW(steps.Add(2, nothing), std::logic_error);
    EXPECT_THROW(steps.Add(167, nothing), std::logic_error);
    EXPECT_THROW(steps.Add(379, nothing), std::logic_error);
    EXPECT_THROW(steps.Add(1, nothing), std::logic_error);
    EXPECT_TRUE(steps.Contains(2));
    EXPECT_FALSE(steps.Contains(3));
}

TEST(UpgradeStepTable, ProductionTableHoldsOnlyChainVersions)
{
    // This is the program's own table, not one made by TestSteps; it must respect the same seven
    // gaps.
    const kvb::UpgradeStepTable& steps = kvb::ProductionUpgradeSteps();
    for (const qint32 skipped : {167, 168, 268, 269, 270, 271, 274})
        EXPECT_FALSE(steps.Contains(skipped));
}

} // namespace
