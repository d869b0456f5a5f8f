/*
 * A form with several fields is driven through the key, key press and lost focus handlers that
 * move between its controls and ask it to validate them. Some tests send real events with `press`
 * or QTest; others call a handler directly with a key variable, which comes back as 0 when the
 * handler has consumed the key and unchanged when the control should still get it. The form
 * records the controls it was asked to validate and can refuse with or without a prompt. Its
 * `gFocus` flag keeps the lost focus handler from validating while a key handler is already doing
 * so.
 */
#include "core/ui/forms/controls/controlprops.h"
#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/uiservices/twips.h"
#include "platform/vb/variant/error.h"
#include "tests/core/navformfixture.h"
#include "tests/support/dialogscript.h"

#include <QTest>

namespace {

class NavKeysTest : public kvbtest::NavFormTest {
protected:
    // The form name is a parameter because the handlers behave differently for certain names; the
    // derived fixtures below pass theirs.
    explicit NavKeysTest(const QString& formName = QStringLiteral("FNavTest")) : NavFormTest(formName) {}

    // A multi-line box of that height, without scroll bars.
    void tallNotes(int twips)
    {
        notes.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notes.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        notes.resize(200, platform::ui::TwipsToPixelsY(twips));
    }
};

TEST_F(NavKeysTest, EnterValidatesAndMovesOn)
{
    code.setText(QStringLiteral("411"));
    focus(code);
    press(code, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(form.validated.size(), 1u);
    EXPECT_EQ(form.validated[0], &code);
    // The flag is off while the form validates and back on afterwards, so a focus loss caused by
    // the validation does not start a second one.
    EXPECT_FALSE(form.focusDuringValidation);
    EXPECT_TRUE(form.gFocus);
    EXPECT_TRUE(label.hasFocus());
}

TEST_F(NavKeysTest, TabMovesOnShiftTabMovesBack)
{
    focus(code);
    press(code, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_TRUE(label.hasFocus());
    // The box needs text here: Shift+Tab from an empty box goes back without validation, and the
    // count below would then be 1 instead of 2.
    label.setText(QStringLiteral("Frais"));
    press(label, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(code.hasFocus());
    EXPECT_EQ(form.validated.size(), 2u);
}

TEST_F(NavKeysTest, ShiftTabFromAnEmptyBoxMovesBackWithoutValidation)
{
    focus(label);
    int key = kvb::vbKeyTab;
    kvb::NavKeyDownText(form, label, key, kvb::vbShiftMask);
    // Zero means the handler consumed the key, so the control does nothing more with it.
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(code.hasFocus());
    EXPECT_TRUE(form.validated.empty());
}

TEST_F(NavKeysTest, ARefusalWithAPromptKeepsTheBoxAndSaysAttention)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Compte inconnu"));
    form.refusal = QStringLiteral("Compte inconnu");
    code.setText(QStringLiteral("999"));
    focus(code);
    press(code, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Attention"));
    EXPECT_EQ(dialogs.Asked()[0].style, platform::ui::vbExclamation);
    EXPECT_TRUE(code.hasFocus());
    // The refused text is left selected, so the next typing replaces it.
    EXPECT_EQ(code.selectedText(), QStringLiteral("999"));
    EXPECT_TRUE(form.gFocus);
}

TEST_F(NavKeysTest, ARefusalWithoutPromptStaysSilently)
{
    // The form refuses without giving a reason. No dialog script is set up, since no message box
    // is expected.
    form.accept = false;
    focus(code);
    int key = kvb::vbKeyReturn;
    kvb::NavKeyDownText(form, code, key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(code.hasFocus());
}

TEST_F(NavKeysTest, EnterInAMultiLineBoxDependsOnItsHeight)
{
    // Three heights are tried against two limits, 600 twips for KeyDown and 405 for KeyPress. At
    // 500 the handlers differ: one consumes Enter, the other lets it through. 700 is above the
    // KeyDown limit, so the key stays; 300 is under the KeyPress limit, so it is dropped.
    tallNotes(500);
    int down = kvb::vbKeyReturn;
    int typed = kvb::vbKeyReturn;
    focus(notes);
    kvb::NavKeyDownText(form, notes, down, 0);
    kvb::NavKeyPressText(form, notes, typed);
    EXPECT_EQ(down, 0);                   // KeyDown moves on below 600 twips
    EXPECT_EQ(typed, kvb::vbKeyReturn);   // KeyPress types the new line above 405

    tallNotes(700);
    down = kvb::vbKeyReturn;
    kvb::NavKeyDownText(form, notes, down, 0);
    EXPECT_EQ(down, kvb::vbKeyReturn);

    tallNotes(300);
    typed = kvb::vbKeyReturn;
    kvb::NavKeyPressText(form, notes, typed);
    EXPECT_EQ(typed, 0);
}

TEST_F(NavKeysTest, KeyPressDropsTabAndUpperCasesWhenTagged)
{
    int key = kvb::vbKeyTab;
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, 0);

    // Key press handlers work on character codes, not key codes, so the expected values go through
    // Asc.
    key = platform::Asc(QStringLiteral("é"));
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, platform::Asc(QStringLiteral("é"))); // untagged

    kvb::SetControlTag(code, QStringLiteral("UCASE"));
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, platform::Asc(QStringLiteral("é"))); // the word counts only after ";"

    kvb::SetControlTag(code, QStringLiteral("NOTAB;UCASE"));
    // `key` still holds the code of "é", because the two calls before left it unchanged.
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, platform::Asc(QStringLiteral("É")));
}

TEST_F(NavKeysTest, ABoxThatIsFullRefusesTypingUnlessTextIsSelected)
{
    // At 96 dots per inch 600 twips are 40 pixels, too narrow for the twelve wide letters set
    // next.
    code.resize(platform::ui::TwipsToPixelsX(600), code.height());
    code.setText(QStringLiteral("WWWWWWWWWWWW"));
    int key = 'W';
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, 0);

    // Typing would replace the selection and not lengthen the text, so the full box accepts the
    // letter.
    code.selectAll();
    key = 'W';
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, 'W');

    // Setting the text clears the selection; the letter now passes because one "W" leaves room for
    // another.
    code.setText(QStringLiteral("W"));
    kvb::NavKeyPressText(form, code, key);
    EXPECT_EQ(key, 'W');
}

TEST_F(NavKeysTest, ComboMovesOnAfterValidationAndBackWhenEmpty)
{
    focus(journal);
    int key = kvb::vbKeyReturn;
    kvb::NavKeyDownCombo(form, journal, key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(paid.hasFocus());
    EXPECT_EQ(form.validated.size(), 1u);

    // An emptied combo goes back on Escape without being validated, so the count below stays at
    // the one from Enter.
    journal.setEditText(QString());
    focus(journal);
    key = kvb::vbKeyEscape;
    kvb::NavKeyDownCombo(form, journal, key, 0);
    EXPECT_TRUE(notes.hasFocus());
    EXPECT_EQ(form.validated.size(), 1u);
}

TEST_F(NavKeysTest, ComboRefusalSaysAttentionAndKeepsTheFocus)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Journal inconnu"));
    form.refusal = QStringLiteral("Journal inconnu");
    focus(journal);
    int key = kvb::vbKeyTab;
    kvb::NavKeyDownCombo(form, journal, key, 0);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Attention"));
    EXPECT_TRUE(journal.hasFocus());
}

TEST_F(NavKeysTest, ButtonsAndChecksMoveWithoutValidation)
{
    focus(paid);
    press(paid, Qt::Key_Escape);
    EXPECT_TRUE(journal.hasFocus());
    focus(paid);
    int key = kvb::vbKeyReturn;
    kvb::NavKeyDownCheck(form, paid, key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_TRUE(paid.hasFocus()); // the untagged OK button is no destination
    // Space plays no part in the navigation and is handed on unchanged.
    key = kvb::vbKeySpace;
    kvb::NavKeyDownCheck(form, paid, key, 0);
    EXPECT_EQ(key, kvb::vbKeySpace);
    int typed = kvb::vbKeyReturn;
    kvb::NavKeyPressList(form, paid, typed);
    EXPECT_EQ(typed, 0);
    EXPECT_TRUE(form.validated.empty());
}

TEST_F(NavKeysTest, LostFocusValidatesAFilledBoxOnce)
{
    kvbtest::DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbOK, QStringLiteral("Date invalide"));
    form.refusal = QStringLiteral("Date invalide");
    focus(code);
    kvb::NavLostFocusText(form, code); // empty: nothing
    code.setText(QStringLiteral("31/02/2026"));
    form.gFocus = false;
    kvb::NavLostFocusText(form, code); // a handler is validating already
    EXPECT_TRUE(form.validated.empty());

    form.gFocus = true;
    kvb::NavLostFocusText(form, code);
    ASSERT_EQ(dialogs.Asked().size(), 1);
    // The title differs from the "Attention" that a refusal after a key press shows.
    EXPECT_EQ(dialogs.Asked()[0].title, QStringLiteral("Saisie incorrecte"));
    EXPECT_EQ(form.validated.size(), 1u);
    EXPECT_TRUE(form.gFocus);
    // The refused text comes back selected once the box has lost the focus as a click takes it:
    // what the user types next replaces it.
    code.deselect();
    // The new selection is queued and appears only when events are processed. Deselecting first
    // proves that it does not stem from the call itself.
    QCoreApplication::processEvents();
    EXPECT_EQ(code.selectedText(), QStringLiteral("31/02/2026"));
}

TEST_F(NavKeysTest, AWindowWithoutTheContractCannotValidate)
{
    // A plain window lacks the validation members the handler relies on. The failure surfaces as
    // VB error 438, "Object doesn't support this property or method".
    platform::ui::Window plain(QStringLiteral("FPlain"));
    QLineEdit field(&plain);
    int key = kvb::vbKeyReturn;
    try {
        kvb::NavKeyDownText(plain, field, key, 0);
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), 438);
    }
}

// Runs the form under the name that turns on the rules for blank first fields and for F2.
class NavKeysRevDetTest : public NavKeysTest {
protected:
    NavKeysRevDetTest() : NavKeysTest(QStringLiteral("DRevDet")) {}
};

TEST_F(NavKeysRevDetTest, FirstFieldLeftEmptyReadsAsBlankAndF2MovesOn)
{
    // The rule looks at the control index: in field 0 the two spaces are replaced by two
    // underscores before F2 moves on.
    kvb::SetControlIndex(code, 0);
    code.setText(QStringLiteral("  "));
    focus(code);
    int key = kvb::vbKeyF2;
    kvb::NavKeyDownText(form, code, key, 0);
    EXPECT_EQ(code.text(), QStringLiteral("__"));
    EXPECT_TRUE(label.hasFocus());

    // Field 1 is left empty by Enter and gets no underscores.
    kvb::SetControlIndex(label, 1);
    key = kvb::vbKeyReturn;
    kvb::NavKeyDownText(form, label, key, 0);
    EXPECT_EQ(label.text(), QString());
}

TEST_F(NavKeysTest, F2ElsewhereIsLeftAlone)
{
    focus(code);
    int key = kvb::vbKeyF2;
    kvb::NavKeyDownText(form, code, key, 0);
    EXPECT_EQ(key, kvb::vbKeyF2);
    EXPECT_TRUE(code.hasFocus());
}

// Runs the form under a name for which a successful validation keeps the focus in place.
class NavKeysVrtDemTest : public NavKeysTest {
protected:
    NavKeysVrtDemTest() : NavKeysTest(QStringLiteral("DVrtDem2007")) {}
};

TEST_F(NavKeysVrtDemTest, ValidatesWithoutMovingOn)
{
    focus(code);
    int key = kvb::vbKeyReturn;
    kvb::NavKeyDownText(form, code, key, 0);
    EXPECT_EQ(form.validated.size(), 1u);
    EXPECT_TRUE(code.hasFocus());
}

} // namespace

namespace {

// Real keystrokes: the characters without a VB key code (the minus sign, the decimal comma, the
// date's slash) reach the box like any other, and a full box still refuses them.
TEST_F(NavKeysTest, KeystrokesWithoutAKeyCodeAreTyped)
{
    code.setFocus();
    QTest::keyClicks(&code, QStringLiteral("-12,50 1/2*"));
    EXPECT_EQ(code.text(), "-12,50 1/2*");

    code.resize(platform::ui::TwipsToPixelsX(600), code.height());
    code.setText(QStringLiteral("WWWWWWWWWWWW"));
    // Puts the cursor at the end without a selection, since selected text would let the full box
    // accept the minus sign.
    code.end(false);
    QTest::keyClick(&code, '-');
    EXPECT_EQ(code.text(), "WWWWWWWWWWWW");
}

} // namespace
