/*
 * Exercises the automatic label window in two ways: shown modelessly and driven directly, or
 * opened modally by a menu command or by expanding a star in a label box. The modal cases queue
 * their action on a timer first, because the opening call does not return until the window is
 * gone. Saved labels are read back through the lookup functions rather than from the window, so an
 * edit that only reached the boxes would fail.
 */
#include "accounts/labels/expandlibauto.h"
#include "accounts/labels/libautotable.h"
#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/labels/flibauto.h"
#include "accounts/ui/labels/labelboxes.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/controls/gridview.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/support/dialogscript.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FLibAutoTest : public kvbtest::AccountsDbTest {
protected:
    // VT is saved before HY so that sorting by code shows: HY becomes row 0 and VT row 1. The base
    // fixture is set up first because the saves need its database.
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvb::SaveLibAuto(0, "VT", "VENTE");
        kvb::SaveLibAuto(0, "HY", "Hypothèques");
        kvb::InstallLibAutoWindow();
    }

    void TearDown() override
    {
        kvb::InstallLibAutoPicker({});
        AccountsDbTest::TearDown();
    }

    // Acts on the window once it is shown modally.
    static void whenShown(std::function<void(kvb::FLibAuto&)> act)
    {
        // The timer fires only once an event loop runs, which the modal show provides, so this
        // must be called before the window is opened. The action is captured by copy because
        // whenShown has returned by then.
        QTimer::singleShot(0, [act] {
            kvb::FLibAuto* window = platform::ui::FindForm<kvb::FLibAuto>();
            ASSERT_NE(window, nullptr);
            ASSERT_TRUE(window->IsShownModal());
            act(*window);
        });
    }

    // Inserting over the selection replaces the whole text in one change and sends no key event,
    // so the window's key handling is not involved.
    static void type(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        box.insert(text);
    }
};

TEST_F(FLibAutoTest, TheUtilitiesMenuShowsTheLabelsByCode)
{
    kvb::MenuCommands commands;
    kvb::accounts::RegisterMenuCommands(commands);
    // Set inside the action, so the test fails if the window never appeared instead of silently
    // skipping the checks in it.
    bool seen = false;
    whenShown([&](kvb::FLibAuto& window) {
        seen = true;
        EXPECT_EQ(window.Caption(), "Libellés automatiques");
        ASSERT_EQ(window.Data1.Rows(), 2);
        EXPECT_EQ(window.Data1.ColumnCaption(1), "Libellé automatique");
        EXPECT_EQ(window.Text1[0].text(), "HY") << "the first row by code is shown";
        EXPECT_EQ(window.Text1[1].text(), "Hypothèques");
        EXPECT_TRUE(window.Modif.isEmpty()) << "showing a row is no change";
        window.close();
    });
    ASSERT_TRUE(commands.Run("MenuUtil", 3));
    EXPECT_TRUE(seen);
    EXPECT_EQ(platform::ui::FindForm<kvb::FLibAuto>(), nullptr) << "unloaded once the modal show ends";
}

TEST_F(FLibAutoTest, ANewLabelNeedsACodeOfItsOwn)
{
    kvbtest::DialogScript dialogs;
    kvb::FLibAuto window;
    window.Show();
    window.SSCommand1[0]->click();
    EXPECT_EQ(window.New, "*");
    type(window.Text1[0], "HY");
    type(window.Text1[1], "HYPOTHEQUES BIS");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le code 'HY' est déjà utilisé");
    window.SSCommand1[4]->click();
    // Two spaces count as no code at all.
    type(window.Text1[0], "  ");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "Le code est obligatoire");
    window.SSCommand1[4]->click();
    ASSERT_EQ(dialogs.Asked().size(), 2);
    EXPECT_EQ(dialogs.Asked()[1].title, "Enregistrement impossible");
    EXPECT_EQ(kvb::LibAutoRows().size(), 2u) << "nothing written";

    // Both refusals left the label box as typed, so NV is saved with 'HYPOTHEQUES BIS' without
    // retyping it.
    type(window.Text1[0], "NV");
    window.SSCommand1[4]->click();
    ASSERT_EQ(kvb::FindLibAuto("NV"), std::optional<QString>("HYPOTHEQUES BIS"));
    EXPECT_EQ(window.Data1.Rows(), 3);
    // The codes now sort as HY, NV, VT, which puts NV at index 1.
    EXPECT_EQ(window.Data1.Row(), 1) << "the saved row is selected";
    EXPECT_TRUE(window.Modif.isEmpty());
    EXPECT_TRUE(window.New.isEmpty());

    // A change left pending is offered for saving before moving on.
    type(window.Text1[1], "NOUVEAU TEXTE");
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Voulez-vous enregistrer les modifications ?");
    window.SSCommand1[2]->click();
    EXPECT_EQ(kvb::FindLibAuto("NV"), std::optional<QString>("NOUVEAU TEXTE"));
    EXPECT_EQ(window.Text1[0].text(), "VT") << "then the next row";

    window.SSCommand1[5]->click();
    EXPECT_FALSE(kvb::LibAutoCodeExists("VT")) << "deleted at once";
    // After VT, the last row, is deleted, the window goes back to the first row and not to its
    // neighbour NV.
    EXPECT_EQ(window.Text1[0].text(), "HY");
    window.SSCommand1[3]->click();
    EXPECT_EQ(window.Text1[0].text(), "HY") << "the first row stays";

    type(window.Text1[1], "EN COURS");
    dialogs.AnswerMsgBox(platform::ui::vbCancel, "Voulez-vous enregistrer les modifications ?");
    // Cancel leaves the change pending, which is why the next Unload asks again. No then discards
    // it, and HY keeps its stored text.
    EXPECT_FALSE(window.Unload()) << "Cancel keeps the window";
    dialogs.AnswerMsgBox(platform::ui::vbNo, "Voulez-vous enregistrer les modifications ?");
    EXPECT_TRUE(window.Unload());
    EXPECT_EQ(kvb::FindLibAuto("HY"), std::optional<QString>("Hypothèques"));
}

TEST_F(FLibAutoTest, AStarAloneInALabelBoxPicksByDoubleClick)
{
    QLineEdit label;
    label.setText("PAIEMENT *");
    kvb::LineEditLabelBox box(label);
    // Row 1 is VT, so its label VENTE replaces the star, followed by a space ready for more
    // typing.
    whenShown([](kvb::FLibAuto& window) { window.SSDBGrid1_DblClick(1); });
    kvb::ExpandLibAuto(box);
    EXPECT_EQ(label.text(), "PAIEMENT VENTE ");
    EXPECT_EQ(label.cursorPosition(), label.text().size());
    EXPECT_EQ(platform::ui::FindForm<kvb::FLibAuto>(), nullptr);

    // The star has to be put back each time, since expansion removes it even when nothing is
    // picked.
    label.setText("PAIEMENT *");
    whenShown([](kvb::FLibAuto& window) { window.close(); });
    kvb::ExpandLibAuto(box);
    EXPECT_EQ(label.text(), "PAIEMENT ") << "closed with the close box: nothing picked";

    label.setText("PAIEMENT *");
    whenShown([](kvb::FLibAuto& window) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&window.Text1[0], &escape);
    });
    kvb::ExpandLibAuto(box);
    EXPECT_EQ(label.text(), "PAIEMENT ") << "Escape unloads the window";
}

TEST_F(FLibAutoTest, EnterAndTabMoveBetweenTheBoxes)
{
    kvb::FLibAuto window;
    window.Show();
    window.activateWindow();
    window.Text1[0].setFocus();
    // Both keys are sent to the first box and must move focus to the second, so focus is put back
    // at the end of each pass.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Tab)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&window.Text1[0], &press);
        EXPECT_EQ(window.focusWidget(), &window.Text1[1]) << key;
        window.Text1[0].setFocus();
    }
    // The keypad period is typed as a decimal comma: setText leaves the cursor at the end, so '12'
    // becomes '12,'.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Period, Qt::KeypadModifier, ".");
    window.Text1[1].setText("12");
    QCoreApplication::sendEvent(&window.Text1[1], &comma);
    EXPECT_EQ(window.Text1[1].text(), "12,");
    // Clearing the change mark lets Unload finish without the save question, for which this test
    // has no scripted answer.
    window.Modif.clear();
    window.Unload();
}

} // namespace
