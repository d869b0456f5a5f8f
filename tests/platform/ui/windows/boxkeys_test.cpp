#include "platform/ui/windows/boxkeys.h"
#include "platform/ui/windows/window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using platform::ui::EscapeKey;
using platform::ui::ReturnKey;

// Three boxes, the last in a frame, then "Ok" (default), "Fin" and "Annuler".
class DRules : public platform::ui::Window {
public:
    DRules() : Window(QStringLiteral("DRules"))
    {
        auto* layout = new QVBoxLayout(this);
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QLineEdit(this);
            layout->addWidget(boxes[i]);
        }
        frame = new QGroupBox(this);
        boxes[2] = new QLineEdit(frame);
        (new QVBoxLayout(frame))->addWidget(boxes[2]);
        layout->addWidget(frame);
        for (const char* caption : {"Ok", "Fin", "Annuler"}) {
            auto* button = new QPushButton(QString::fromUtf8(caption), this);
            layout->addWidget(button);
            connect(button, &QPushButton::clicked, this, [this, button] { clicks << button->text(); });
            buttons << button;
        }
        buttons[0]->setDefault(true);
    }

    QLineEdit* boxes[3];
    QGroupBox* frame;
    QList<QPushButton*> buttons;
    QStringList clicks;
};

QString focusName(const DRules& window)
{
    const QWidget* focused = window.focusWidget();
    for (int i = 0; i < 3; ++i)
        if (focused == window.boxes[i])
            return QStringLiteral("box%1").arg(i);
    for (const QPushButton* button : window.buttons)
        if (focused == button)
            return button->text();
    return QStringLiteral("?");
}

TEST(BoxKeys, TheNearestDeclaredRuleWinsOverTheDialogKeys)
{
    enum Scope { None, Window, Frame, Box2 };
    struct Case {
        const char* what;
        Scope returnScope;
        ReturnKey returnKey;
        Scope escapeScope;
        EscapeKey escapeKey;
        bool escapeButtonFin;
        int from; // box index, or 3 for "Ok"
        Qt::Key key;
        const char* focus;  // the control focused afterwards
        const char* clicks; // the buttons pressed
    };
    const Case cases[] = {
        {"no rule: Return presses Ok", None, ReturnKey::PressesButton, None, EscapeKey::PressesButton, false, 0, Qt::Key_Return, "box0", "Ok"},
        {"no rule: Escape presses Annuler", None, ReturnKey::PressesButton, None, EscapeKey::PressesButton, false, 0, Qt::Key_Escape, "box0", "Annuler"},
        {"Return moves on", Window, ReturnKey::MovesOn, None, EscapeKey::PressesButton, false, 0, Qt::Key_Return, "box1", ""},
        {"the keypad's Enter too", Window, ReturnKey::MovesOn, None, EscapeKey::PressesButton, false, 1, Qt::Key_Enter, "box2", ""},
        {"a focused button is still pressed", Window, ReturnKey::MovesOn, None, EscapeKey::PressesButton, false, 3, Qt::Key_Return, "Ok", "Ok"},
        {"a frame's rule holds for its boxes only", Frame, ReturnKey::Stays, None, EscapeKey::PressesButton, false, 2, Qt::Key_Return, "box2", ""},
        {"outside the frame the dialog's keys", Frame, ReturnKey::Stays, None, EscapeKey::PressesButton, false, 1, Qt::Key_Return, "box1", "Ok"},
        {"a box's own rule", Box2, ReturnKey::MovesOn, None, EscapeKey::PressesButton, false, 2, Qt::Key_Return, "Ok", ""},
        {"Escape moves back", None, ReturnKey::PressesButton, Window, EscapeKey::MovesBack, false, 2, Qt::Key_Escape, "box1", ""},
        {"Escape stays", None, ReturnKey::PressesButton, Window, EscapeKey::Stays, false, 2, Qt::Key_Escape, "box2", ""},
        {"Escape presses the declared button", None, ReturnKey::PressesButton, None, EscapeKey::PressesButton, true, 1, Qt::Key_Escape, "box1", "Fin"},
    };
    for (const Case& c : cases) {
        DRules window;
        const auto scope = [&window](Scope s) -> QWidget* {
            if (s == Window)
                return &window;
            if (s == Frame)
                return window.frame;
            return s == Box2 ? window.boxes[2] : nullptr;
        };
        if (QWidget* w = scope(c.returnScope))
            platform::ui::SetReturnKey(*w, c.returnKey);
        if (QWidget* w = scope(c.escapeScope))
            platform::ui::SetEscapeKey(*w, c.escapeKey);
        if (c.escapeButtonFin)
            platform::ui::SetEscapeButton(*window.buttons[1]);
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget* from = c.from < 3 ? static_cast<QWidget*>(window.boxes[c.from]) : window.buttons[0];
        from->setFocus();
        QTest::keyClick(from, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(focusName(window), QString::fromUtf8(c.focus)) << c.what;
        EXPECT_EQ(window.clicks.join(u','), QString::fromUtf8(c.clicks)) << c.what;
        window.Unload();
    }
}

TEST(BoxKeys, AnMdiChildAnswersTheRulesItDeclares)
{
    QMdiArea area;
    DRules child;
    platform::ui::SetReturnKey(child, ReturnKey::MovesOn);
    platform::ui::SetEscapeKey(child, EscapeKey::MovesBack);
    area.addSubWindow(&child);
    area.show();
    child.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    child.boxes[0]->setFocus();
    QTest::keyClick(child.boxes[0], Qt::Key_Return);
    EXPECT_EQ(focusName(child), QStringLiteral("box1"));
    QTest::keyClick(child.boxes[1], Qt::Key_Escape);
    EXPECT_EQ(focusName(child), QStringLiteral("box0"));
    EXPECT_TRUE(child.clicks.isEmpty());
    child.Unload();
}

TEST(BoxKeys, TheKeypadDecimalKeyTypesACommaUnlessTheBoxKeepsIt)
{
    DRules window;
    platform::ui::KeepKeypadDecimal(*window.boxes[1]);
    window.boxes[2]->setEchoMode(QLineEdit::Password); // a password keeps what is typed
    QLineEdit outside; // not a box of the system's windows
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (int i : {0, 1, 2}) {
        window.boxes[i]->setFocus();
        QTest::keyClicks(window.boxes[i], QStringLiteral("12"));
        QTest::keyClick(window.boxes[i], Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClick(window.boxes[i], Qt::Key_5, Qt::KeypadModifier);
        QTest::keyClick(window.boxes[i], Qt::Key_Period); // the main keyboard's full stop stays one
    }
    EXPECT_EQ(window.boxes[0]->text(), QStringLiteral("12,5."));
    EXPECT_EQ(window.boxes[1]->text(), QStringLiteral("12.5."));
    EXPECT_EQ(window.boxes[2]->text(), QStringLiteral("12.5."));
    QTest::keyClick(&outside, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(outside.text(), QStringLiteral("."));
    window.Unload();
}

} // namespace
