#include "platform/uiservices/doevents.h"
#include "platform/ui/windows/window.h"
#include "shell/ui/mdimain.h"
#include "core/ui/forms/keyboard/undotext.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {

class MenuEditTest : public ::testing::Test {
protected:
    MenuEditTest() : form(std::make_unique<platform::ui::Window>(QStringLiteral("FTest")))
    {
        box = new QLineEdit(form.get());
        main.Area()->addSubWindow(form.get());
        main.show();
        main.activateWindow();
        form->Show();
        box->setFocus();
        platform::ui::DoEvents();
    }
    ~MenuEditTest() override { form->Unload(); }

    void type(const QString& text, int selectionStart, int selectionLength)
    {
        box->setText(text);
        box->setSelection(selectionStart, selectionLength);
    }

    kvb::MDIMain main;
    std::unique_ptr<platform::ui::Window> form;
    QLineEdit* box;
};

TEST_F(MenuEditTest, CutWithoutSelectionDoesNothing)
{
    QApplication::clipboard()->setText(QStringLiteral("avant"));
    type(QStringLiteral("Dupont"), 3, 0);
    main.MenuEdit_Click(3);
    platform::ui::DoEvents();
    EXPECT_EQ(box->text(), QStringLiteral("Dupont"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("avant"));
}

TEST_F(MenuEditTest, CutCopiesThenErasesTheSelection)
{
    ASSERT_EQ(QApplication::focusWidget(), box);
    type(QStringLiteral("Maître Dupont"), 0, 7);
    main.Menu(QStringLiteral("MenuEdit"))->operator[](3).trigger();
    platform::ui::DoEvents();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Maître "));
    EXPECT_EQ(box->text(), QStringLiteral("Dupont"));
}

TEST_F(MenuEditTest, PasteReplacesTheSelectionAndLeavesTheCaretAfterIt)
{
    QApplication::clipboard()->setText(QStringLiteral("Martin"));
    type(QStringLiteral("M. Dupont, notaire"), 3, 6);
    main.MenuEdit_Click(5);
    EXPECT_EQ(box->text(), QStringLiteral("M. Martin, notaire"));
    EXPECT_EQ(box->cursorPosition(), 9);
    EXPECT_FALSE(box->hasSelectedText());
}

TEST_F(MenuEditTest, SelectAllAndCopy)
{
    type(QStringLiteral("41100000"), 2, 0);
    main.MenuEdit_Click(8);
    EXPECT_EQ(box->selectedText(), QStringLiteral("41100000"));
    main.MenuEdit_Click(4);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("41100000"));
}

TEST_F(MenuEditTest, UndoPutsBackTheTextTheBoxHadWhenItTookTheFocus)
{
    EXPECT_TRUE(main.Menu(QStringLiteral("MenuEdit"))->Enabled(1));
    box->setText(QStringLiteral("1 250,00"));
    kvb::SetUndoText(box->text()); // as the box's GotFocus keeps it
    box->setText(QStringLiteral("1 250,00 tapé"));

    main.MenuEdit_Click(1);
    EXPECT_EQ(box->text(), QStringLiteral("1 250,00"));
    EXPECT_EQ(box->selectedText(), QStringLiteral("1 250,00"));
}

TEST_F(MenuEditTest, EachBoxKeepsItsOwnTextAsTheUserEntersIt)
{
    auto* other = new QLineEdit(form.get());
    other->setText(QStringLiteral("Durand"));
    other->show();
    box->setText(QStringLiteral("Dupont"));
    other->setFocus();
    box->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->setText(QStringLiteral("Dupont et fils"));
    main.MenuEdit_Click(1);
    EXPECT_EQ(box->text(), QStringLiteral("Dupont"));
}

TEST_F(MenuEditTest, UndoInALetterTakesBackItsLastChangeNotAnotherBoxsText)
{
    auto* letter = new QTextEdit(form.get());
    letter->setPlainText(QStringLiteral("Madame,")); // the letter as opened
    letter->show();
    letter->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), letter);
    letter->moveCursor(QTextCursor::End);
    kvb::SetUndoText(QStringLiteral("41100000")); // a search box entered meanwhile
    QTest::keyClicks(letter, QStringLiteral(" Monsieur"));
    main.MenuEdit_Click(1);
    EXPECT_EQ(letter->toPlainText(), QStringLiteral("Madame,"));
    // The change undone can be done again: the letter's own history is kept.
    letter->redo();
    EXPECT_EQ(letter->toPlainText(), QStringLiteral("Madame, Monsieur"));
}

} // namespace
