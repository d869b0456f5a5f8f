/*
 * Two record windows are opened inside the main window, and the tests check which one counts as
 * the active form and what may then take the focus. The fixture shows `accounts` first and `entry`
 * last, so a test body starts with `entry` active and `accounts` in the background. The last test
 * needs no window frame: it runs the text selection over four kinds of text control, then over two
 * widgets that have no editable text.
 */
#include "core/ui/forms/keyboard/formfocus.h"
#include "tests/core/mdiframefixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Two record windows side by side in the main window, each with a field.
class FormFocusTest : public kvbtest::MdiFrameTest {
protected:
    FormFocusTest()
    {
        for (platform::ui::Window* form : {&accounts, &entry}) {
            adopt(*form).resize(300, 200);
            form->Show();
        }
        // Lets the pending show and activation events run before the test body looks at the active
        // window.
        platform::ui::DoEvents();
    }

    // Each window is declared before its field: members are destroyed in reverse order, so the
    // field goes first and the window never deletes a child that is a member here.
    platform::ui::Window accounts{QStringLiteral("FCpt")};
    QLineEdit accountNo{&accounts};
    platform::ui::Window entry{QStringLiteral("FSaisie")};
    QLineEdit label{&entry};
};

TEST_F(FormFocusTest, TheActiveFormIsTheActiveChild)
{
    EXPECT_EQ(kvb::ActiveForm(), &entry);
    // With no active child, the active form falls back to the main window itself.
    area().setActiveSubWindow(nullptr);
    EXPECT_EQ(kvb::ActiveForm(), &main());
    EXPECT_EQ(kvb::FormOf(label), &entry);
    EXPECT_EQ(kvb::FormOf(entry), &entry);
}

TEST_F(FormFocusTest, FocusGoesToAControlOnlyInTheActiveWindow)
{
    kvb::SetFocusIfActive(accountNo);
    platform::ui::DoEvents();
    EXPECT_FALSE(accountNo.hasFocus());

    kvb::SetFocusIfActive(label);
    platform::ui::DoEvents();
    EXPECT_TRUE(label.hasFocus());

    // With the main window itself active, any control may take it.
    area().setActiveSubWindow(nullptr);
    kvb::SetFocusIfActive(accountNo);
    platform::ui::DoEvents();
    EXPECT_TRUE(accountNo.hasFocus());
}

TEST_F(FormFocusTest, SetFocusSafeActivatesAShownWindowOnly)
{
    kvb::SetFocusSafe(accounts);
    EXPECT_EQ(kvb::ActiveForm(), &accounts);

    // A hidden window must not be activated, so `accounts` stays the active form.
    entry.Hide();
    kvb::SetFocusSafe(entry);
    EXPECT_EQ(kvb::ActiveForm(), &accounts);
}

TEST_F(FormFocusTest, FocusMainActivatesTheMainWindow)
{
    QWidget other;
    other.show();
    other.activateWindow();
    platform::ui::DoEvents();
    // If `other` were not active here, the last check could pass without FocusMain doing anything.
    ASSERT_EQ(QApplication::activeWindow(), &other);

    kvb::FocusMain();
    platform::ui::DoEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main());
}

TEST(SelectAllText, SelectsTheWholeTextOfEachKindOfTextControl)
{
    const QString text = QStringLiteral("Étude Durand\nNotaires");
    QLineEdit line(text);
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(text);
    QTextEdit rich(text);
    QPlainTextEdit plain(text);

    kvb::SelectAllText(line);
    EXPECT_EQ(line.selectionStart(), 0);
    EXPECT_EQ(line.selectedText(), line.text());
    kvb::SelectAllText(combo);
    EXPECT_EQ(combo.lineEdit()->selectedText(), text);
    kvb::SelectAllText(rich);
    // Only the lengths are compared, because QTextCursor returns a paragraph separator where the
    // text has "\n".
    EXPECT_EQ(rich.textCursor().selectedText().size(), text.size());
    kvb::SelectAllText(plain);
    EXPECT_EQ(plain.textCursor().selectedText().size(), text.size());

    QLabel notText(text);
    QComboBox list;
    // A label and a combo that is not editable have nothing to select; the calls only have to
    // return.
    kvb::SelectAllText(notText);
    kvb::SelectAllText(list);
}

} // namespace
