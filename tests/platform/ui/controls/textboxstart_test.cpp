#include "platform/ui/controls/textboxstart.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A name set into a narrow box shows from its start; what the user types keeps its cursor.
TEST(TextBoxStart, ATextSetByTheProgramShowsFromItsStartAndTypingKeepsItsCursor)
{
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* other = new QLineEdit(&window);
    box->setFixedWidth(40);
    platform::ui::ShowTextFromStart(*box);
    platform::ui::ShowTextFromStart(*box);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    box->setText(QStringLiteral("BERTRAND Isabelle"));
    EXPECT_EQ(box->cursorPosition(), 0);

    box->setFocus();
    box->setCursorPosition(box->text().size());
    QTest::keyClicks(box, QStringLiteral(" X"));
    EXPECT_EQ(box->cursorPosition(), box->text().size());
}

} // namespace
