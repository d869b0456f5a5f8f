// The annual closing killed at each of its commits: once the year is opened again, the closing is
// either finished from where it stopped or undone, never half.
#include "accounts/bank/rbqrebuild.h"
#include "closing/annual/closingjournal.h"
#include "closing/annual/closingresume.h"
#include "closing/purges/linked4119.h"
#include "schema/repair/opening/savcopy.h"
#include "tests/closing/annual/annualclosingfixture.h"
#include "tests/support/killprobe.h"

#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <string>

namespace {

// The commits of a whole run at which a kill may leave something of its own: every commit but
// those of the compaction (from the first to the last commit of its scratch file, which the year
// outlives whole), of which the first and the last.
QList<int> killPoints(const QStringList& commits)
{
    const auto scratch = [&commits](int k) { return commits[k - 1].compare(QLatin1String("db1.mdb"), Qt::CaseInsensitive) == 0; };
    int first = 0;
    int last = 0;
    for (int k = 1; k <= commits.size(); ++k) {
        if (scratch(k)) {
            first = first == 0 ? k : first;
            last = k;
        }
    }
    QList<int> points;
    for (int k = 1; k <= commits.size(); ++k) {
        if (k <= first || k >= last)
            points << k;
    }
    return points;
}

// The first lines where two states differ.
std::string differences(const QStringList& found, const QStringList& expected)
{
    QStringList lines;
    for (qsizetype i = 0; i < std::max(found.size(), expected.size()) && lines.size() < 6; ++i) {
        const QString left = i < found.size() ? found[i] : QString();
        const QString right = i < expected.size() ? expected[i] : QString();
        if (left != right)
            lines << left + QStringLiteral("\n    au lieu de ") + right;
    }
    return lines.join('\n').toStdString();
}

class AnnualClosingKillTest : public kvbtest::AnnualClosingTest {
protected:
    void SetUp() override
    {
        AnnualClosingTest::SetUp();
        kvb::OpenArchDb().Close();
        // What the closing refreshes first is derived data (the linked 4119 marks, the
        // reconciliation table): the year as before is the year with it up to date.
        kvb::SetIs4119Flags();
        kvb::RebuildRbq();
        before = state();
        year.close();
        kept = std::make_unique<kvbtest::KeptFolders>(
            QStringList{platform::MapPath(kvb::GetDataFolder()), platform::MapPath(kvb::SavCopyFolder())});
    }

    void TearDown() override
    {
        year.reopen();
        AnnualClosingTest::TearDown();
    }

    // The year's rows the closing writes, the archive's, the marker and the journal.
    QStringList state()
    {
        QStringList rows = kvbtest::TablesRows(db, {"CPT", "ECR", "PREF", "LCRI", "SLDCENTRA", "TACHES", "RECUDELAI"});
        platform::db::Database archive = kvb::OpenArchDb();
        rows += kvbtest::TablesRows(archive, {"CPT", "ECR"});
        archive.Close();
        rows << QStringLiteral("marqueur %1").arg(QFileInfo::exists(marker()));
        rows << QStringLiteral("journal %1").arg(int(kvb::ReadClosingJournal().stage));
        return rows;
    }

    // The closing in a child killed at its killAt-th commit (0: never).
    kvbtest::KilledRun closeKilledAt(int killAt)
    {
        kept->restore();
        return kvbtest::RunKilledAt(killAt, [this] {
            year.reopen();
            platform::ui::ScriptedDialogs quiet;
            quiet.SetFailureHook([](const QString&) {});
            platform::ui::ScopedDialogService scope(quiet);
            kvb::ClotureA(QStringLiteral("01/01/2026"), host);
        });
    }

    // The next opening: what it settles before the login, what it finishes after.
    QStringList reopenAfterKill()
    {
        year.reopen();
        platform::ui::ScriptedDialogs answers;
        answers.SetFailureHook([](const QString&) {});
        platform::ui::ScopedDialogService scope(answers);
        kvb::SettleInterruptedClosing();
        kvb::ResumeInterruptedClosing(host, [] { return true; });
        QStringList asked;
        for (const platform::ui::DialogQuestion& question : answers.Asked())
            asked << question.prompt;
        return asked;
    }

    kvbtest::ForkedYear year{db};
    std::unique_ptr<kvbtest::KeptFolders> kept;
    QStringList before;
};

TEST_F(AnnualClosingKillTest, KilledAtAnyCommitTheNextOpeningFinishesItOrFindsTheYearAsBefore)
{
    const kvbtest::KilledRun whole = closeKilledAt(0);
    ASSERT_EQ(whole.exitCode, 0);
    const QList<int> points = killPoints(whole.commits);
    ASSERT_GT(points.size(), 5);
    year.reopen();
    const QStringList closed = state();
    ASSERT_NE(closed, before);
    year.close();

    int undone = 0;
    int finished = 0;
    for (const int killAt : points) {
        SCOPED_TRACE(killAt);
        ASSERT_TRUE(closeKilledAt(killAt).killed);
        const QStringList asked = reopenAfterKill();
        const QStringList after = state();
        if (after == before) {
            ++undone;
        } else if (after == closed) {
            ++finished;
            EXPECT_TRUE(asked.join('\n').contains("a été interrompue après la réouverture")
                        || asked.join('\n').contains("La réouverture d'exercice est terminée"))
                << asked.join('\n').toStdString();
        } else {
            ADD_FAILURE() << "half-closed year after a kill at commit " << killAt << " (" << whole.commits[killAt - 1].toStdString()
                          << ")\n-- against the year before:\n" << differences(after, before)
                          << "\n-- against the closed year:\n" << differences(after, closed) << "\n-- said:\n"
                          << asked.join('\n').toStdString();
        }
        year.close();
    }
    EXPECT_GT(undone, 0);
    EXPECT_GT(finished, 0);
}

} // namespace
