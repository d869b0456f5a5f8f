/*
 * Keyboard shortcuts of the record windows are turned into clicks on numbered buttons, and
 * Ctrl+Home and Ctrl+End move the current row of a grid. A window that only notes the button
 * indexes stands in for the real ones. RecordFormKeyDown receives no shift state, so the tests set
 * the held modifiers around the call, whereas GridCtrlHomeEnd takes the state as an argument.
 */
#include "core/ui/forms/keyboard/keystates.h"
#include "core/ui/forms/keyboard/recordkeys.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/gridmodel.h"
#include "platform/uiservices/keystate.h"

#include <gtest/gtest.h>

namespace {

// Overrides the click handler to record each index in order, so a test sees which buttons were
// pressed and how often.
class RecordkeysWindow : public kvb::RecordForm {
public:
    explicit RecordkeysWindow(const QString& name) : RecordForm(name) {}
    QList<int> pressed;
    void SSCommand1_Click(int index) override { pressed.append(index); }
};

TEST(RecordFormKeyDown, PressesTheButtonOfEachShortcut)
{
    // The window's name can change the button: Ctrl+M presses 9 on FCpt, 8 on FCptG and none on
    // FBail. Ctrl+O on FBail presses two buttons, 1 and then 9.
    const struct {
        const char* form;
        int key;
        bool ctrl;
        QList<int> pressed;
    } cases[] = {
        {"FCpt", kvb::vbKeyN, true, {0}},
        {"FCpt", kvb::vbKeyO, true, {1}},
        {"FBail", kvb::vbKeyO, true, {1, 9}},
        {"FCpt", kvb::vbKeyPageDown, false, {2}},
        {"FCpt", kvb::vbKeyPageDown, true, {2}},
        {"FCpt", kvb::vbKeyPageUp, false, {3}},
        {"FCpt", kvb::vbKeyS, true, {4}},
        {"FCpt", kvb::vbKeyP, true, {5}},
        {"FBail", kvb::vbKeyP, true, {8}},
        {"FCpt", kvb::vbKeyL, true, {7}},
        {"FCpt", kvb::vbKeyM, true, {9}},
        {"FCptG", kvb::vbKeyM, true, {8}},
        {"FBail", kvb::vbKeyM, true, {}},
        // Without Ctrl the letters are typing.
        {"FCpt", kvb::vbKeyN, false, {}},
        {"FCpt", kvb::vbKeyS, false, {}},
        {"FCpt", kvb::vbKeyEscape, false, {}},
        {"FCpt", kvb::vbKeyF4, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " key " << c.key << (c.ctrl ? " with Ctrl" : ""));
        RecordkeysWindow form(QString::fromUtf8(c.form));
        form.Load();
        platform::ui::HeldKeys held(c.ctrl ? Qt::ControlModifier : Qt::NoModifier);
        kvb::RecordFormKeyDown(form, c.key);
        EXPECT_EQ(form.pressed, c.pressed);
        // None of these keys closes the window; Escape on FCpt leaves it loaded, unlike on FTaxe
        // below.
        EXPECT_TRUE(form.IsLoaded());
    }
}

TEST(RecordFormKeyDown, HoldingPageDownPagesOnEveryRepeat)
{
    RecordkeysWindow form(QStringLiteral("FCpt"));
    // The calls follow each other without a pause and all five count: this path has no limit of
    // one action a second.
    for (int repeat = 0; repeat < 5; ++repeat)
        kvb::RecordFormKeyDown(form, kvb::vbKeyPageDown);
    EXPECT_EQ(form.pressed, QList<int>({2, 2, 2, 2, 2}));
}

TEST(RecordFormKeyDown, EscapeClosesTheFeeNote)
{
    RecordkeysWindow fees(QStringLiteral("FTaxe"));
    fees.Load();
    kvb::RecordFormKeyDown(fees, kvb::vbKeyEscape);
    EXPECT_FALSE(fees.IsLoaded());
    EXPECT_TRUE(fees.pressed.isEmpty());
}

TEST(GridCtrlHomeEnd, GoesToTheLastOrFirstRowWithCtrlAlone)
{
    const struct {
        int key;
        int shift;
        int row;
    } cases[] = {
        {kvb::vbKeyEnd, kvb::vbCtrlMask, 4},
        {kvb::vbKeyHome, kvb::vbCtrlMask, 0},
        {kvb::vbKeyEnd, 0, 2},
        {kvb::vbKeyEnd, kvb::vbCtrlMask + kvb::vbShiftMask, 2},
        {kvb::vbKeyHome, kvb::vbShiftMask, 2},
        {kvb::vbKeyPageDown, kvb::vbCtrlMask, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " shift " << c.shift);
        platform::ui::GridModel grid(3);
        for (int row = 0; row < 5; ++row)
            grid.AddRow();
        // Starts in the middle, so an expected row of 2 means the key did nothing. The shift state
        // must be exactly Ctrl: Ctrl+Shift, 2 + 1 = 3, does not move.
        grid.SetCurrent(2, 1);
        kvb::GridCtrlHomeEnd(c.key, c.shift, grid);
        EXPECT_EQ(grid.Row(), c.row);
        EXPECT_EQ(grid.Col(), 1);
    }

    // Without rows there is no last row to go to, and the current row stays -1.
    platform::ui::GridModel empty(3);
    kvb::GridCtrlHomeEnd(kvb::vbKeyEnd, kvb::vbCtrlMask, empty);
    EXPECT_EQ(empty.Row(), -1);
}

} // namespace
