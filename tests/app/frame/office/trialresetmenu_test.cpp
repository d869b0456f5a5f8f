// "Utilitaires" ▸ "Mise à zéro de la comptabilité 'Essai'": the demonstration database put back
// from the copy the first start kept, closed and opened again when it is the year in use.
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "platform/db/files/database.h"
#include "platform/os/paths/paths.h"
#include "tests/app/frame/demoofficefixture.h"
#include "tests/support/queryrows.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Exercises the menu entry that replaces the trial database ZIVUVU.MDB with the copy kept in the
// Dem folder. A marker account is inserted into the trial first and counted afterwards: 0 means
// the file was replaced, 1 that it was kept. The cases are a refusal, a confirmation from another
// year, a reset of the trial while it is the open year, an absent copy, and a trial held open
// elsewhere. Message box answers are queued before the menu click that raises the boxes.
const QString kTrialMark = QStringLiteral("SELECT COUNT(*) FROM CPT WHERE NCPT='99999999'");

QString trialPath()
{
    return platform::MapPath(kvb::GetDataFolder() + QStringLiteral("ZIVUVU.MDB"));
}

// A trial account the reset must take away.
void markTrial(platform::db::Database db)
{
    db.Execute(QStringLiteral("INSERT INTO CPT (CLASSE, NCPT, LIB, DEBIT, CREDIT) VALUES ('', '99999999', 'ESSAI', 0, 0)"));
}

int marks(platform::db::Database db)
{
    return kvbtest::QueryRows(db, kTrialMark).value(0).toInt();
}

class TrialReset : public kvbtest::ProgramFrameTest {
protected:
    void reset(int answer = platform::ui::vbYes)
    {
        dialogs.AnswerMsgBox(answer, QStringLiteral("Voulez-vous vraiment remettre la comptabilité 'Essai' à zéro ?"));
        frame->MenuClick(QStringLiteral("MenuUtil"), 41);
    }
};

TEST_F(TrialReset, TheTrialFileComesBackWhileTheOfficeWorksInItsOwnYear)
{
    start();
    // Without this copy the reset ends in error 53, as in the test of the missing copy.
    ASSERT_TRUE(QFile::exists(platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Dem\\ZivUvu.mdb"))));
    {
        platform::db::Database trial = platform::db::Database::Open(trialPath());
        markTrial(trial);
        // The handle must be closed before the reset, as a trial still open elsewhere makes the
        // copy fail with error 70.
        trial.Close();
    }
    reset(platform::ui::vbNo);
    platform::db::Database kept = platform::db::Database::Open(trialPath());
    EXPECT_EQ(marks(kept), 1) << "no leaves the trial as it is";
    kept.Close();

    reset();
    platform::db::Database trial = platform::db::Database::Open(trialPath());
    EXPECT_EQ(marks(trial), 0);
    trial.Close();
    EXPECT_FALSE(kvb::MainDb().Name().contains(QStringLiteral("ZIVUVU"), Qt::CaseInsensitive)) << "the office's year stays open";
}

// The demonstration office's fixture already has the trial as its open year, so the test does not
// call start().
class TrialResetInTheTrial : public kvbtest::DemoOfficeTest {};

TEST_F(TrialResetInTheTrial, TheOpenTrialIsClosedReplacedAndOpenedAgain)
{
    ASSERT_TRUE(kvb::MainDb().Name().contains(QStringLiteral("ZIVUVU"), Qt::CaseInsensitive));
    markTrial(kvb::MainDb());
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment remettre la comptabilité 'Essai' à zéro ?"));
    // Opening the trial again asks the login again, as any other year.
    logInAsAdministrator();
    frame->MenuClick(QStringLiteral("MenuUtil"), 41);
    // MainDb() is asked again after the reset, because the database open before it has been closed
    // and its file replaced.
    ASSERT_TRUE(kvb::MainDb().Name().contains(QStringLiteral("ZIVUVU"), Qt::CaseInsensitive));
    EXPECT_EQ(marks(kvb::MainDb()), 0);
}

TEST_F(TrialReset, AMissingCopyIsSaidAndTheTrialKept)
{
    start();
    // Removing the source makes the copy fail with error 53, file not found, and the trial must
    // survive that failure.
    QFile::remove(platform::MapPath(kvb::GetDataFolder() + QStringLiteral("Dem\\ZivUvu.mdb")));
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment remettre la comptabilité 'Essai' à zéro ?"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("L'erreur 53 s'est produite pendant la copie."));
    frame->MenuClick(QStringLiteral("MenuUtil"), 41);
    EXPECT_TRUE(QFile::exists(trialPath()));
}

TEST_F(TrialReset, ATrialInUseOnAnotherPostIsKept)
{
    start();
    // Left open through the reset to stand for the other post; the marker is then counted through
    // this same handle.
    platform::db::Database elsewhere = platform::db::Database::Open(trialPath());
    markTrial(elsewhere);
    dialogs.AnswerMsgBox(platform::ui::vbYes, QStringLiteral("Voulez-vous vraiment remettre la comptabilité 'Essai' à zéro ?"));
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("L'erreur 70 s'est produite pendant la copie."));
    frame->MenuClick(QStringLiteral("MenuUtil"), 41);
    EXPECT_EQ(marks(elsewhere), 1);
    elsewhere.Close();
}

} // namespace
