#include "platform/ui/windows/boxleave.h"
#include "platform/ui/windows/window.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A box, the checked box, another box, "Ok" and "Annuler" (which skips the checks).
class DLeave : public platform::ui::Window {
public:
    DLeave() : Window(QStringLiteral("DLeave")), first(new QLineEdit(this)), box(new QLineEdit(this)), other(new QLineEdit(this)),
               ok(new QPushButton(QStringLiteral("Ok"), this)), cancel(new QPushButton(QStringLiteral("Annuler"), this))
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(box), static_cast<QWidget*>(other),
                           static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
            layout->addWidget(w);
        platform::ui::SkipsBoxChecks(*cancel);
        platform::ui::WhenBoxLeft(*box, [this] { ++checks; });
    }

    QLineEdit* first;
    QLineEdit* box;
    QLineEdit* other;
    QPushButton* ok;
    QPushButton* cancel;
    int checks = 0;
};

TEST(BoxLeave, EveryRoadOutOfTheBoxChecksItButTheSkippingButton)
{
    struct Case {
        const char* road;
        std::function<void(DLeave&)> leave;
        int checks;
    };
    const Case cases[] = {
        {"Tab", [](DLeave& w) { QTest::keyClick(w.box, Qt::Key_Tab); }, 1},
        {"Shift+Tab", [](DLeave& w) { QTest::keyClick(w.box, Qt::Key_Backtab, Qt::ShiftModifier); }, 1},
        {"a click on another box", [](DLeave& w) { QTest::mouseClick(w.other, Qt::LeftButton); }, 1},
        {"a click on Ok", [](DLeave& w) { QTest::mouseClick(w.ok, Qt::LeftButton); }, 1},
        {"a click on Annuler", [](DLeave& w) { QTest::mouseClick(w.cancel, Qt::LeftButton); }, 0},
        {"the focus moved by code", [](DLeave& w) { w.other->setFocus(); }, 1},
        {"a move while paused", [](DLeave& w) {
             const platform::ui::BoxChecksPaused paused;
             w.other->setFocus();
         }, 0},
        {"the window hidden", [](DLeave& w) { w.Hide(); }, 0},
        {"another window activated", [](DLeave& w) {
             QWidget elsewhere;
             elsewhere.show();
             elsewhere.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
             w.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
         }, 0},
    };
    for (const Case& c : cases) {
        DLeave window;
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.box->setFocus();
        ASSERT_TRUE(window.box->hasFocus());
        c.leave(window);
        EXPECT_EQ(window.checks, c.checks) << c.road;
        window.Unload();
    }
}

TEST(BoxLeave, ACheckThatTakesTheFocusBackIsNotASecondLeaving)
{
    DLeave window;
    int otherChecks = 0;
    platform::ui::WhenBoxLeft(*window.other, [&window, &otherChecks] {
        ++otherChecks;
        window.other->setFocus(); // refused: back in the box
        window.box->setFocus();   // which the check itself leaves again
        window.other->setFocus();
    });
    window.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.other->setFocus();
    QTest::keyClick(window.other, Qt::Key_Tab);
    EXPECT_EQ(otherChecks, 1);
    EXPECT_TRUE(window.other->hasFocus());
    window.Unload();
}

} // namespace
