#include "platform/uiservices/doevents.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/keystate.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/uiservices/twips.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

TEST(Twips, PerPixelFromTheScreenResolution)
{
    struct Case {
        double dotsPerInch;
        double twipsPerPixel;
    };
    for (const Case& c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{72, 20}})
        EXPECT_DOUBLE_EQ(ui::TwipsPerPixelAt(c.dotsPerInch), c.twipsPerPixel) << c.dotsPerInch;
}

TEST(Twips, ConversionsRoundToTheNearestUnit)
{
    EXPECT_EQ(ui::TwipsToPixels(8200, 15), 547);   // 546.7
    EXPECT_EQ(ui::TwipsToPixels(6050, 15), 403);   // 403.3
    EXPECT_EQ(ui::TwipsToPixels(7, 15), 0);
    EXPECT_EQ(ui::TwipsToPixels(8, 15), 1);
    EXPECT_EQ(ui::PixelsToTwips(640, 15), 9600);
    EXPECT_EQ(ui::PixelsToTwips(3, 7.5), 23);      // 22.5 rounds away from zero
}

TEST(Hourglass, OneStateNotACount)
{
    ui::SetHourglass(true);
    ui::SetHourglass(true);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    ui::SetHourglass(false);
    EXPECT_FALSE(ui::IsHourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Hourglass, ScopePutsBackThePointerBefore)
{
    {
        ui::Hourglass outer;
        {
            ui::Hourglass inner;
            EXPECT_TRUE(ui::IsHourglass());
        }
        EXPECT_TRUE(ui::IsHourglass()) << "the outer scope still works";
    }
    EXPECT_FALSE(ui::IsHourglass());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(KeyState, HeldKeysForAScope)
{
    {
        ui::HeldKeys shift(Qt::ShiftModifier);
        EXPECT_TRUE(ui::IsShiftDown());
        EXPECT_FALSE(ui::IsControlDown());
        {
            ui::HeldKeys both(Qt::ShiftModifier | Qt::ControlModifier);
            EXPECT_TRUE(ui::IsControlDown());
        }
        EXPECT_FALSE(ui::IsControlDown());
        EXPECT_TRUE(ui::IsShiftDown());
    }
    // Back to the keyboard, where nothing is held during the tests.
    EXPECT_FALSE(ui::IsShiftDown());
}

TEST(DoEvents, RunsWhatIsPending)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    ui::DoEvents();
    EXPECT_TRUE(ran);
}

TEST(MainWindow, ForgottenWhenDestroyed)
{
    auto main = std::make_unique<QWidget>();
    ui::SetMainWindow(main.get());
    EXPECT_EQ(ui::MainWindow(), main.get());
    main.reset();
    EXPECT_EQ(ui::MainWindow(), nullptr);
}

} // namespace
