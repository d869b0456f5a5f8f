// "Contre-passer un compte..." of the automatic entries, from its menu over the entry window.
#include "core/ui/forms/controls/boxroom.h"
#include "core/workstation/posts/lockfile.h"
#include "entry/ui/autoentries/autoentrydialogs.h"
#include "entry/ui/autoentries/dcontrecli.h"
#include "tests/entry/imports/importfixture.h"
#include "tests/entry/ui/grid/fsaisiefixture.h"
#include "tests/support/whenshownmodal.h"

#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The client starts with one entry of 100,00 and a matching credit, so a count of one entry and a
// balance of 100 mean that nothing was moved.
class DContreCliTest : public kvbtest::FSaisieTest {
protected:
    void SetUp() override
    {
        FSaisieTest::SetUp();
        addAccount("", "44220000", "IMPOTS SUR PLUS-VALUES");
        // Without this preference the dialog does not open, as the missing-account test below
        // checks.
        kvb::WritePref(kvb::PrefCompteImpotPlusValue, "44220000");
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT, LIBELLE, DEV) VALUES (10, ?, 0, ?, 12, 100, "
                   "'VERSEMENT', 0)",
                   {QDate(2026, 3, 2), client});
        // The entry was inserted straight into the table, so the balance kept on the account has
        // to be set to match it.
        db.Execute("UPDATE CPT SET CREDIT=100 WHERE NUM=?", {client});
    }

    // Types text into the account field and presses Enter, as the user does.
    static void typeAccount(kvb::DContreCli& dialog, const QString& text)
    {
        // Cleared first because the field may still hold an earlier try, such as the "4110-" left
        // by a class code alone.
        dialog.Text1[0].clear();
        QTest::keyClicks(&dialog.Text1[0], text);
        QTest::keyClick(&dialog.Text1[0], Qt::Key_Return);
    }
};

TEST_F(DContreCliTest, TheAccountIsMovedOntoANewTitle)
{
    // Set inside the callback and asserted after the command; without it, a dialog that never
    // opened would skip the checks without failing.
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DContreCli>([&](kvb::DContreCli& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Ecriture automatique");
        // A class code alone waits for the number.
        typeAccount(dialog, "4110");
        EXPECT_EQ(dialog.Text1[0].text(), "4110-");
        EXPECT_EQ(dialog.AccountNum(), 0);
        // An account without entries, then the right one.
        dialogs.AnswerMsgBox(platform::ui::vbOK, "Cette fonction n'est pas autorisée car il n'y a aucune écriture");
        // This account has no entries, so it is refused: no number is kept and no title is shown.
        typeAccount(dialog, "4110-000124");
        EXPECT_EQ(dialog.AccountNum(), 0);
        EXPECT_TRUE(dialog.Label2->text().isEmpty());
        typeAccount(dialog, "4110-000123");
        ASSERT_EQ(dialog.AccountNum(), client);
        EXPECT_EQ(dialog.Label2->text(), "DUPONT");
        EXPECT_EQ(dialog.Label4[0].text(), "100,00");

        dialogs.AnswerMsgBox(platform::ui::vbOK, "Veuillez indiquez le nouvel intitulé de compte !");
        // The account is right but the new title is empty, so Ok only asks for it.
        dialog.Command1[1].click();
        QTest::keyClicks(&dialog.Text1[1], "dupont bis");
        EXPECT_EQ(dialog.Text1[1].text(), "DUPONT BIS");
        // Answering No keeps the fields.
        dialogs.AnswerMsgBox(platform::ui::vbNo, "Vous allez contre-passer la totalité du compte");
        dialog.Command1[1].click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Text1[0].text(), "4110-000123");
        EXPECT_EQ(dialog.Text1[1].text(), "DUPONT BIS");
        // Two boxes follow one click, the confirmation and then the notice of completion, and
        // their answers are queued in that order.
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Vous allez contre-passer la totalité du compte");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La contre-passation est terminée.");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 36));
    ASSERT_TRUE(shown);
    // The old account is closed to entry and emptied, not deleted. Its 100,00 is found again on a
    // new account of the same class, looked up by its title.
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {client}), 1);
    EXPECT_DOUBLE_EQ(balance(client), 0);
    const qint32 moved = qint32(number("SELECT NUM FROM CPT WHERE LIB='DUPONT BIS' AND CLASSE='4110'", {}));
    ASSERT_GT(moved, 0);
    EXPECT_DOUBLE_EQ(balance(moved), 100);
}

TEST_F(DContreCliTest, AFailedTransferSaysSoMovesNothingAndGivesTheLockBack)
{
    // Makes the database fail when a row for journal 95 is inserted, so the transfer breaks off
    // during its writing.
    kvbtest::InjectFault(db, "BEFORE INSERT ON ECR WHEN NEW.NUMJRL=95");
    kvbtest::WhenShownModal<kvb::DContreCli>([&](kvb::DContreCli& dialog) {
        typeAccount(dialog, "4110-000123");
        QTest::keyClicks(&dialog.Text1[1], "DUPONT BIS");
        dialogs.AnswerMsgBox(platform::ui::vbYes, "Vous allez contre-passer la totalité du compte");
        dialogs.AnswerMsgBox(platform::ui::vbOK, "La contre-passation n'a pas eu lieu");
        dialog.Command1[1].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 36));
    // The fault is removed before the checks, so that it cannot reach anything done later on this
    // database.
    kvbtest::DropFault(db);
    // After a failure the posting lock must be free again, otherwise this post would go on holding
    // it.
    EXPECT_FALSE(kvb::HoldsLockRec(kvb::lockrec::Posting));
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {client}), 0);
    EXPECT_DOUBLE_EQ(balance(client), 100);
    // The new account must not remain either: the whole transfer is undone, leaving just the entry
    // inserted by SetUp.
    EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE LIB='DUPONT BIS'", {}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR", {}), 1);
}

TEST_F(DContreCliTest, AMissingTaxAccountKeepsTheDialogClosed)
{
    kvb::WritePref(kvb::PrefCompteImpotPlusValue, "");
    // No dialog callback is registered here, since the command ends with this message.
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le compte 4422xxxx IMPOTS SUR PLUS-VALUES IMMOBILIERES");
    ASSERT_TRUE(commands.Run("MenuMakro", 36));
    EXPECT_EQ(number("SELECT COUNT(*) FROM CPT WHERE CLOSAISIE=1", {}), 0);
}

TEST_F(DContreCliTest, CancelAndEscapeLeaveTheAccountAlone)
{
    // Both ways out are tried on the same account, so the checks after the loop cover them
    // together.
    for (const bool escape : {false, true}) {
        kvbtest::WhenShownModal<kvb::DContreCli>([&](kvb::DContreCli& dialog) {
            typeAccount(dialog, "4110-000123");
            // The title stops where the box is full.
            QTest::keyClicks(&dialog.Text1[1], QString(200, u'W'));
            // W is a wide letter, so 200 of them are more than the box can take and typing must
            // stop earlier.
            EXPECT_LT(dialog.Text1[1].text().size(), 200);
            EXPECT_LE(dialog.Text1[1].fontMetrics().horizontalAdvance(dialog.Text1[1].text()), dialog.Text1[1].width());
            // The same room as the account windows' boxes: full to one letter, their 90 twips kept free.
            EXPECT_TRUE(kvb::FitsBox(dialog.Text1[1], dialog.Text1[1].text()));
            EXPECT_FALSE(kvb::FitsBox(dialog.Text1[1], dialog.Text1[1].text() + u'W'));
            // Typed over a part of the title, a letter replaces that part, so a full box still takes it.
            const QString full = dialog.Text1[1].text();
            // The last two letters are selected in a full box. One "i" takes their place, and it
            // is accepted because the room is measured on the resulting text; it is capitalised
            // like the rest.
            dialog.Text1[1].setSelection(full.size() - 2, 2);
            QTest::keyClicks(&dialog.Text1[1], "i");
            EXPECT_EQ(dialog.Text1[1].text(), full.left(full.size() - 2) + u'I');
            if (escape)
                QTest::keyClick(&dialog.Text1[1], Qt::Key_Escape);
            else
                dialog.Command1[2].click();
        });
        ASSERT_TRUE(commands.Run("MenuMakro", 36));
    }
    EXPECT_EQ(number("SELECT CLOSAISIE FROM CPT WHERE NUM=?", {client}), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM ECR", {}), 1);
}

TEST_F(DContreCliTest, WhileOpenTheDialogKeepsTheFocusAndTheEntryWindowOpen)
{
    // The entry window sits inside an MDI frame, and it is the frame that the user closes.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DContreCli>([&](kvb::DContreCli& dialog) {
        shown = true;
        EXPECT_EQ(kvb::OpenAutoEntryDialog(), &dialog);
        // Closing the entry window from its frame brings the dialog to the front instead.
        EXPECT_FALSE(frame->close());
        EXPECT_EQ(kvb::entry::OpenFSaisie(), window);
        EXPECT_TRUE(frame->isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.Command1[2].click();
    });
    ASSERT_TRUE(commands.Run("MenuMakro", 36));
    ASSERT_TRUE(shown);
    // Once the dialog is gone it is no longer registered as open, and the same close now succeeds.
    EXPECT_EQ(kvb::OpenAutoEntryDialog(), nullptr);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(kvb::entry::OpenFSaisie(), nullptr);
}

TEST_F(DContreCliTest, TheEntryWindowHandsTheFocusBackToTheDialog)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    // Shown modeless, so that the main window can be brought to the front meanwhile.
    kvb::DContreCli dialog(*window);
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // A second window is needed so that the entry window can lose its place as the active one and
    // get it back; activating a window already active would change nothing.
    std::unique_ptr<QMdiSubWindow> other(area.addSubWindow(new QWidget));
    other->show();
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));

    // Activated, the entry window hands the focus to the dialog.
    area.setActiveSubWindow(other.get());
    area.setActiveSubWindow(frame);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Closed, likewise, and it stays open.
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    // The refused close must also bring the dialog forward again, which is why the main window was
    // activated just before.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(kvb::entry::OpenFSaisie(), window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));

    // Shown without a modal loop, the dialog has to be unloaded explicitly, and only then is no
    // automatic-entry dialog registered.
    dialog.Unload();
    EXPECT_EQ(kvb::OpenAutoEntryDialog(), nullptr);
}

} // namespace
