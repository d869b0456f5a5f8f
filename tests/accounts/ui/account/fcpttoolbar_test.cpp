// The account windows' toolbar: the delete with its refusals, the buttons each window shows, the
// mail shown for the user to write before it goes.
#include "platform/vb/variant/conversions.h"
#include "tests/accounts/ui/account/accountwindowsfixture.h"
#include "core/records/year/yearflags.h"
#include "print/ui/output/mailcompose.h"
#include "tests/core/loopbackmailfixture.h"
#include "tests/support/dialogscript.h"
#include "tests/support/whenshownmodal.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using ToolbarWindows = kvbtest::EachClassWindowsTest;

TEST_F(ToolbarWindows, EachWindowShowsItsButtons)
{
    kvb::FCpt& clients = open("4110");
    EXPECT_EQ(clients.Toolbar[6].text(), QString("Courrier"));
    EXPECT_FALSE(clients.Toolbar[6].isEnabled());
    EXPECT_EQ(clients.Toolbar[8].text(), QString("Supprimer"));
    EXPECT_EQ(clients.Toolbar[9].text(), QString("Mail"));
    kvb::FCpt& owners = open("4112");
    EXPECT_EQ(owners.Toolbar[6].text(), QString("Supprimer"));
    EXPECT_EQ(owners.Toolbar[8].text(), QString("Mail"));
    EXPECT_FALSE(owners.Toolbar[5].isEnabled());
}

TEST_F(ToolbarWindows, ARentAccountWithLinesOutsideTheShownPeriodIsNotDeleted)
{
    addLine(4, QDate(2024, 1, 10), 0, owner, 25);
    kvb::FCpt& owners = open("4112");
    owners.sDateDEB = "01/03/2024";
    owners.sDateFIN = "15/03/2024";
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Ce compte ne peut pas être supprimé car il contient des écritures !");
    owners.Toolbar[6].click();
    EXPECT_EQ(count("SELECT * FROM CPT WHERE NUM=?", {owner}), 1);
}

TEST_F(ToolbarWindows, AFreeClientAccountIsDeletedAfterTheQuestion)
{
    kvb::FCpt& clients = open("4110");
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous vraiment supprimer ce compte ?");
    clients.Toolbar[8].click();
    EXPECT_EQ(count("SELECT * FROM CPT WHERE NUM=?", {first}), 1);
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous vraiment supprimer ce compte ?");
    clients.Toolbar[8].click();
    EXPECT_EQ(count("SELECT * FROM CPT WHERE NUM=?", {first}), 0);
    EXPECT_EQ(count("SELECT * FROM MODIFPARAM WHERE NEWVAL='Compte supprimée' AND TYPEMODIF=3", {}), 1);
    // The card shows the account that followed it.
    EXPECT_NE(clients.Text1[1].text(), QString("ALPHA"));
}

TEST_F(ToolbarWindows, NextOnTheLastAccountReadsItAgainAndTheCardButtonShowsTheRowChosenInTheList)
{
    kvb::FCpt& clients = open("4110");
    clients.Toolbar_Click(7);
    ASSERT_EQ(clients.view, "2");
    ASSERT_EQ(clients.SSDBGrid1->item(2, 1)->text(), "GAMMA");
    clients.SSDBGrid1->selectRow(2);
    clients.Toolbar_Click(7);
    EXPECT_EQ(clients.view, "1");
    EXPECT_EQ(clients.Text1Box("LIB")->text(), "GAMMA") << "the card of the row chosen";

    db.Execute("UPDATE CPT SET JFC_NOM='GAMMA SA' WHERE LIB='GAMMA'");
    clients.Toolbar_Click(2);
    EXPECT_EQ(clients.Text1Box("LIB")->text(), "GAMMA") << "the last account stays";
    EXPECT_EQ(clients.Text1Box("JFC_NOM")->text(), "GAMMA SA") << "read again";
}

TEST_F(ToolbarWindows, NextOnAnEmptyListHidesTheCard)
{
    kvb::FCpt& clients = open("4110");
    db.Execute("DELETE FROM CPT WHERE CLASSE='4110'");
    clients.cptRs.Requery();
    clients.Toolbar_Click(2);
    EXPECT_TRUE(clients.SSTab1->isHidden());
}

TEST_F(ToolbarWindows, TheDeleteDoesNothingInAnArchiveYear)
{
    kvb::FCpt& clients = open("4110");
    kvb::SetEntryAllowed(false);
    clients.Toolbar[8].click();
    kvb::SetEntryAllowed(true);
    EXPECT_EQ(count("SELECT * FROM CPT WHERE NUM=?", {first}), 1);
}

TEST_F(ToolbarWindows, MailIsShownForTheUserToWriteBeforeItGoes)
{
    kvb::FCpt& clients = open("4110");
    const QString title = clients.Text1[1].text();
    QString shown;
    kvbtest::WhenShownModal<kvb::DMailCompose>([&shown](kvb::DMailCompose& compose) {
        shown = compose.TextSubject->text() + u'|' + compose.TextBody->toPlainText();
        compose.CommandCancel->click();
    });
    kvbtest::InstallOfficeMailSettings();
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, "L'envoi de l'e-mail a été abandonné !");
    clients.Toolbar[9].click();
    EXPECT_EQ(shown, title + u'|') << "the account's title as subject, the text for the user to write";
}

} // namespace
