// Two workstations on one data folder, as two processes: the main post asks the others to quit
// before its backup; the other shows DQuitter and answers.
#include "core/settings/programini.h"
#include "core/workstation/posts/loggedusers.h"
#include "platform/ui/windows/forms.h"
#include "shell/quit/quitsignal.h"
#include "shell/ui/mdimain.h"
#include "shell/ui/quit/dquitter.h"
#include "tests/shell/quitfixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/dialogscript.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class DQuitterTest : public kvbtest::QuitTest {
protected:
    void SetUp() override
    {
        QuitTest::SetUp();
        installCompanionFiles();
    }

    // The records of LoggedUsers.log that name the workstation user.
    int recordsOf(const QString& winUser) const
    {
        const QByteArray file = fileBytes(QStringLiteral("data/LoggedUsers.log"));
        int count = 0;
        for (qsizetype at = 0; at + kvb::LoggedUserSlot::Size <= file.size(); at += kvb::LoggedUserSlot::Size) {
            if (file.mid(at, kvb::LoggedUserSlot::Size).contains("'" + winUser.toLatin1() + "'"))
                ++count;
        }
        return count;
    }
};

// The other workstation: its own KVB.INI and user, its main window running; once told, it lets
// its timers see the request, then answers the window they show. Exit code 0 when DQuitter was
// shown with its texts and answered.
int dquitterOtherWorkstation(const kvbtest::ChildChannel& parent, kvbtest::FakeWorkstationServices& services,
                             const QString& ownIni)
{
    kvb::SetProgramIniPath(ownIni);
    services.winUserName = QStringLiteral("poste2");
    kvb::MDIMain main;
    main.setWindowTitle(QStringLiteral("Comptabilité 'ETUDE'"));
    main.show();
    if (parent.receive() != 'q')
        return 2;
    // Timer3 registers within a tenth of a second.
    QTest::qWait(400);
    bool shown = false;
    QTimer::singleShot(100, [&shown] {
        auto* dialog = platform::ui::FindForm<kvb::DQuitter>();
        if (dialog == nullptr || !dialog->isVisible())
            return;
        shown = dialog->windowTitle() == QStringLiteral("Comptabilité 'ETUDE'")
            && dialog->Label1[0].text() == QStringLiteral("Le poste principal va bientôt effectuer une sauvegarde.")
            && dialog->Check1->isEnabled();
        QTest::mouseClick(&dialog->Command1[1], Qt::LeftButton);
    });
    main.Timer1_Timer();
    parent.send(shown ? 'r' : 'x');
    return shown && !main.Ended() ? 0 : 3;
}

TEST_F(DQuitterTest, OtherWorkstationShowsTheRequestAndStaysListedOnce)
{
    // The database holds the parameters alone: the tick's step that reads the transfers is off.
    makeFile(QStringLiteral("poste2/KVB.INI"), "[PARAM]\r\nUSER=2\r\nSUSPEND_TIMER1_02=1\r\n");
    const QString ownIni = platform::ToWindowsPath(path(QStringLiteral("poste2/KVB.INI")));
    kvbtest::ChildProcess other(
        [&](const kvbtest::ChildChannel& parent) { return dquitterOtherWorkstation(parent, services, ownIni); });
    ASSERT_TRUE(other.started());

    char answered = 0;
    clock.onPause = [&](int pass) {
        if (pass == 2) {
            other.channel().send('q');
            answered = other.channel().receive(30000);
        }
    };
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, QStringLiteral("- le poste 'poste2'"))
        .AnswerMsgBox(platform::ui::vbOK, QStringLiteral("n'ont pas quitté le programme après ces 30 secondes"));
    EXPECT_FALSE(kvb::AskOtherPostsToQuit(true, true, QStringLiteral("la sauvegarde"), true));

    EXPECT_EQ(answered, 'r');
    EXPECT_EQ(other.wait(), 0);
    EXPECT_EQ(recordsOf(QStringLiteral("poste2")), 1);
    EXPECT_EQ(recordsOf(QStringLiteral("jdupont")), 0);
}

TEST_F(DQuitterTest, QuittingNowRemovesTheWorkstationAndEndsTheProgram)
{
    makeFile(QStringLiteral("data/FINKVBC"), "14/12/2026 18:00:00*\r\n");
    int quits = 0;
    int ends = 0;
    kvb::DQuitter dialog({.quit = [&] { return ++quits > 1; }, .end = [&] { ++ends; }, .slowDown = [] {}});
    dialog.Load();
    // A maintenance request: nobody may come back by himself.
    EXPECT_FALSE(dialog.Check1->isChecked());
    EXPECT_FALSE(dialog.Check1->isEnabled());
    EXPECT_EQ(dialog.Label1[1].text(), QStringLiteral("Vous devez quitter WEX Talvo pendant cette opération."));

    // A window refused to close: nothing happens until the next try.
    dialog.Command1_Click(0);
    EXPECT_EQ(ends, 0);
    kvb::UpdateLoggedUsers(true);
    dialog.Timer1_Timer();
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(recordsOf(QStringLiteral("jdupont")), 0);
    EXPECT_FALSE(dialog.IsLoaded());
}

} // namespace
