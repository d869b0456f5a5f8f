#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/keyboard/focusmove.h"
#include "platform/uiservices/twips.h"
#include "tests/core/navformfixture.h"

#include <QLabel>

namespace {

class FocusMoveTest : public kvbtest::NavFormTest {};

TEST_F(FocusMoveTest, TabOrderGivesTheNextAndPreviousField)
{
    focus(label);
    kvb::MoveFocusNext(form, label);
    EXPECT_TRUE(notes.hasFocus());
    kvb::MoveFocusPrev(form, notes);
    EXPECT_TRUE(label.hasFocus());

    QWidget::setTabOrder(&code, &notes);
    QWidget::setTabOrder(&notes, &label);
    focus(code);
    kvb::MoveFocusNext(form, code);
    EXPECT_TRUE(notes.hasFocus());
}

TEST_F(FocusMoveTest, ArrivingSelectsTheWholeText)
{
    label.setText(QStringLiteral("Honoraires"));
    focus(code);
    kvb::MoveFocusNext(form, code);
    EXPECT_TRUE(label.hasFocus());
    EXPECT_EQ(label.selectedText(), QStringLiteral("Honoraires"));
}

TEST_F(FocusMoveTest, TallOrScrollingMultiLineBoxesKeepTheirCaret)
{
    notes.setPlainText(QStringLiteral("ligne"));
    notes.resize(200, platform::ui::TwipsToPixelsY(600));
    notes.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    focus(label);
    kvb::MoveFocusNext(form, label);
    EXPECT_TRUE(notes.hasFocus());
    EXPECT_FALSE(notes.textCursor().hasSelection());

    // Short, but with a vertical bar.
    notes.resize(200, platform::ui::TwipsToPixelsY(300));
    notes.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    focus(label);
    kvb::MoveFocusNext(form, label);
    EXPECT_FALSE(notes.textCursor().hasSelection());

    // Short, without bars: selected like any field.
    notes.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    focus(label);
    kvb::MoveFocusNext(form, label);
    EXPECT_TRUE(notes.textCursor().hasSelection());
}

TEST_F(FocusMoveTest, NotabFieldIsSkippedBothWays)
{
    kvb::SetControlTag(label, QStringLiteral("NOTAB"));
    focus(code);
    kvb::MoveFocusNext(form, code);
    EXPECT_TRUE(notes.hasFocus());
    kvb::MoveFocusPrev(form, notes);
    EXPECT_TRUE(code.hasFocus());
}

TEST_F(FocusMoveTest, NonextFieldIsADeadEnd)
{
    kvb::SetControlTag(label, QStringLiteral("X;NONEXT"));
    focus(label);
    kvb::MoveFocusNext(form, label);
    EXPECT_TRUE(label.hasFocus());
    kvb::MoveFocusPrev(form, label);
    EXPECT_TRUE(label.hasFocus());
}

TEST_F(FocusMoveTest, DisabledAndHiddenControlsArePassedOver)
{
    label.setEnabled(false);
    notes.hide();
    focus(code);
    kvb::MoveFocusNext(form, code);
    EXPECT_TRUE(journal.hasFocus());
}

TEST_F(FocusMoveTest, OnlyButtonsTaggedTabAreDestinations)
{
    QLabel caption(QStringLiteral("Montant"), &form);
    QPushButton cancel(QStringLiteral("Annuler"), &form);
    caption.show();
    cancel.show();
    focus(paid);
    kvb::MoveFocusNext(form, paid);
    EXPECT_TRUE(paid.hasFocus()); // OK and Annuler are untagged buttons

    kvb::SetControlTag(cancel, QStringLiteral("TAB"));
    kvb::MoveFocusNext(form, paid);
    EXPECT_TRUE(cancel.hasFocus());
}

TEST_F(FocusMoveTest, NoFieldFurtherOnLeavesTheFocusInItsWindow)
{
    focus(code);
    kvb::MoveFocusPrev(form, code);
    EXPECT_TRUE(code.hasFocus());
    EXPECT_EQ(area().activeSubWindow()->widget(), &form);
}

} // namespace
