// The coverage alert's two windows: the recipients kept behind the notary's key and checked on
// leaving, and the alert that closes the day only once its mail went out.
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "core/users/currentuser.h"
#include "tasks/alerts/alertrecipients.h"
#include "tasks/ui/dashboard/dalertetdbenvoimail.h"
#include "tasks/ui/dashboard/dalertetdblistdest.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/core/questionscript.h"
#include "tests/core/usersfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/loopbackserver.h"
#include "tests/support/recordingprogress.h"
#include "tests/tasks/taskdbfixture.h"

#include <gtest/gtest.h>

namespace {

class AlertWindows : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvb::InstallUserWindows(&users);
        kvb::WritePref(kvb::Pref::DateComptable, "10/03/2026");
        kvb::WritePref(kvb::Pref(16), "7123");
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }

    void TearDown() override
    {
        kvb::InstallUserWindows(nullptr);
        TaskDbTest::TearDown();
    }

    void negativeDays(int count)
    {
        for (int i = 0; i < count; ++i)
            db.Execute("INSERT INTO TDBALERTE (DTCOMPTABLE, LIGNEC) VALUES (?, -75)", {QDate(2026, 3, 10).addDays(i - count + 1)});
    }

    kvbtest::FakeUserWindows users;
};

TEST_F(AlertWindows, RecipientsChangeOnlyWithTheNotaryKey)
{
    kvb::DAlerteTDBListDest window;
    window.Load();
    EXPECT_FALSE(window.Command1[0].isEnabled());
    EXPECT_FALSE(window.Text1->isEnabled());

    users.dpass.logins = {2, 4};
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "il ne s'agit pas d'une clé 'Notaire' de l'office 7123 !");
        window.Command1_Click(4); // a clerk's login is no key
    }
    EXPECT_FALSE(window.Command1[0].isEnabled());
    window.Command1_Click(4);
    EXPECT_TRUE(window.PictCarteNotaire->isHidden());
    EXPECT_TRUE(window.Command1[0].isEnabled());
    EXPECT_EQ(kvb::CurrentUserRef(), "AB") << "the notary's login does not log the user out";

    {
        kvbtest::QuestionScript questions;
        questions.Answer(54, 1, {{"Text1(86)", "a@etude.fr"}}).Answer(54, 1, {{"Text1(86)", "b@etude.fr"}});
        window.Command1_Click(0);
        window.Command1_Click(0);
    }
    ASSERT_EQ(window.Grid->rowCount(), 2);
    EXPECT_EQ(window.Grid->item(1, 1)->text(), "2");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer l'adresse e-mail 'a@etude.fr' ?");
        window.Grid->selectRow(0);
        window.Command1_Click(2);
    }
    ASSERT_EQ(window.Grid->rowCount(), 1);
    EXPECT_EQ(window.Grid->item(0, 1)->text(), "1") << "ranks follow the rows left";

    window.Text1->setText("compta@cabinet.fr");
    window.Check1->setChecked(true);
    window.Check1_Click();
    EXPECT_EQ(window.Text1->text(), "");
    window.Check1->setChecked(false);
    window.Check1_Click();
    EXPECT_EQ(window.Text1->text(), "compta@cabinet.fr") << "the address typed before comes back";

    window.Text1->setText("faux");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "L'adresse e-mail du comptable est vide ou invalide !");
        window.Command1_Click(3);
    }
    EXPECT_TRUE(window.IsLoaded());
    window.Text1->setText(" compta@cabinet.fr ");
    window.Command1_Click(3);
    EXPECT_FALSE(window.IsLoaded());
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(435)), "compta@cabinet.fr");
    EXPECT_EQ(kvb::ReadPref(kvb::Pref(434)), "0");
}

TEST_F(AlertWindows, LeavingWithoutOfficeHolderAsksFirst)
{
    kvb::WritePref(kvb::Pref(434), "1");
    kvb::DAlerteTDBListDest window;
    window.Load();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "doit contenir au moins un notaire !");
    window.Command1_Click(5);
    EXPECT_TRUE(window.IsLoaded()) << "No keeps the window open";
    dialogs.AnswerMsgBox(platform::ui::vbYes, "empêchera la clôture journalière");
    window.Command1_Click(5);
    EXPECT_FALSE(window.IsLoaded());
}

TEST_F(AlertWindows, TheShortAlertClosesTheDayOnceTheMailIsSent)
{
    negativeDays(3);
    kvb::DAlerteTDBEnvoiMail window;
    window.Load();
    ASSERT_EQ(window.needAlerte(), 1);
    EXPECT_TRUE(window.Label1[1].text().contains("soit 3 journées comptables consécutives"));
    EXPECT_EQ(window.TextAttachment->text(), "(aucune)");
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La clôture journalière est impossible tant que");
        window.Command1_Click(0);
    }
    EXPECT_EQ(window.List1->count(), 2) << "the two placeholders";

    kvb::AddAlertDest("notaire@etude.fr");
    kvb::WritePref(kvb::Pref(435), "compta@cabinet.fr");
    window.loadDest();
    kvbtest::WriteMailKey(QStringLiteral("EMAIL"), "SmtpSender", QStringLiteral("etude@dupont.notaires.fr"));
    kvbtest::SmtpTestServer server;
    kvbtest::PointMailAt(QStringLiteral("EMAIL"), server.port());
    {
        kvbtest::DialogScript dialogs;
        dialogs.AnswerMsgBox(platform::ui::vbOK, "cliquez dans 'Accepter'");
        window.Command1_Click(0);
    }
    EXPECT_TRUE(window.bAlerteDone);
    EXPECT_EQ(server.session().rcptTo, (QStringList{"compta@cabinet.fr", "notaire@etude.fr"}));
    EXPECT_TRUE(server.session().data.contains("Alerte couverture des fonds clients"));
    window.Unload();
}

TEST_F(AlertWindows, TheLongAlertWithoutDirectoryCannotBeSent)
{
    negativeDays(6);
    kvb::DAlerteTDBEnvoiMail window;
    window.Load();
    kvbtest::RecordingProgress progress;
    ASSERT_EQ(window.needAlerte(), 2);
    EXPECT_EQ(progress.captions, QStringList{QStringLiteral("Conversion PDF de la page 1 du tableau de bord\u00A0")})
        << "the dashboard's first page is converted for the Chamber";
    EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Conversion de l'édition en PDF...")});
    EXPECT_FALSE(progress.shown);
    EXPECT_EQ(window.List1->item(0)->text(), "<annuaire des adresses e-mail des Chambres inaccessible>");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'annuaire des adresses e-mail des Chambres est inaccessible !");
    window.show();
    EXPECT_FALSE(window.Command1[0].isEnabled());
    window.Command1_Click(1);
    EXPECT_FALSE(window.bAlerteDone);
    window.Unload();
}

} // namespace
