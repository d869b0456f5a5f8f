#include "core/ui/forms/controls/mousewheel.h"
#include "core/settings/programini.h"
#include "platform/ui/controls/gridview.h"
#include "tests/core/mdiframefixture.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <memory>
#include <vector>

namespace {

// A list window with a grid of 50 rows of 20 pixels, remembering what its doMouseWheel got.
class MouseWheelTestForm : public platform::ui::Window, public kvb::MouseWheelForm {
public:
    MouseWheelTestForm() : Window(QStringLiteral("DFindCpt")) {}

    void doMouseWheel(qint32 wParam) override { wheels.push_back(wParam); }
    void doMouseWheel(QWidget& window, int msg, qint32 wParam, qint32) override
    {
        messageWindow = &window;
        wheels.push_back(msg);
        wheels.push_back(wParam);
    }

    std::vector<qint32> wheels;
    QWidget* messageWindow = nullptr;
};

class MouseWheelTest : public kvbtest::MdiFrameTest {
protected:
    MouseWheelTest()
    {
        kvb::SetProgramIniPath(ini_.filePath(QStringLiteral("KVB.INI")));
        cells_.SetRows(50);
        for (int row = 0; row < cells_.Rows(); ++row)
            cells_.SetCell(row, 0, row + 1);
        adopt(form).resize(500, 500);
        form.Show();
        grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid.verticalHeader()->setMinimumSectionSize(10);
        grid.verticalHeader()->setDefaultSectionSize(20);
        grid.show();
        notes.show();
        showRows(10);
    }
    ~MouseWheelTest() override
    {
        kvb::UnhookWheel(form);
        kvb::SetProgramIniPath(QString());
    }

    // Sizes the grid so that its area shows that many rows.
    void showRows(int rows)
    {
        grid.resize(300, 300);
        platform::ui::DoEvents();
        grid.resize(300, grid.height() - grid.viewport()->height() + rows * 20);
        platform::ui::DoEvents();
    }
    void setTop(int row)
    {
        grid.verticalScrollBar()->setValue(row);
    }
    int top() const { return grid.verticalHeader()->visualIndexAt(0); }

    // One notch: away from the user when positive.
    void wheel(QWidget& receiver, int delta)
    {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    QTemporaryDir ini_;
    platform::ui::GridModel cells_{1};
    MouseWheelTestForm form;
    platform::ui::GridView grid{cells_, &form};
    QPlainTextEdit notes{&form};
};

TEST_F(MouseWheelTest, TenVisibleRowsScrollTwoRowsANotch)
{
    kvb::HookWheel(form, &grid);
    setTop(20);
    wheel(*grid.viewport(), 120);
    EXPECT_EQ(top(), 18);
    wheel(*grid.viewport(), -120);
    wheel(*grid.viewport(), -120);
    EXPECT_EQ(top(), 22);
}

TEST_F(MouseWheelTest, SixVisibleRowsScrollTwoRowsANotch)
{
    showRows(6);
    kvb::HookWheel(form, &grid);
    setTop(20);
    wheel(*grid.viewport(), 120);
    EXPECT_EQ(top(), 18);
}

TEST_F(MouseWheelTest, TheWheelOverTheWindowScrollsItsGrid)
{
    kvb::HookWheel(form, &grid);
    setTop(20);
    wheel(form, -120);
    EXPECT_EQ(top(), 22);
    // A multi-line box scrolls itself: its wheel is not the window's.
    EXPECT_FALSE(kvb::WheelWindowProc(notes, kvb::WmMouseWheel, 120 << 16, 0));
}

TEST_F(MouseWheelTest, RollingDownAtTheEndLeavesNoEmptyFirstRow)
{
    kvb::HookWheel(form, &grid);
    setTop(50);
    const int last = top();
    EXPECT_EQ(last, 40);
    wheel(*grid.viewport(), -120);
    EXPECT_EQ(top(), last);
}

TEST_F(MouseWheelTest, RouletteOffHooksNoWindow)
{
    kvb::WriteProgramParam(QStringLiteral("ROULETTE"), QStringLiteral("0"));
    kvb::HookWheel(form, &grid);
    EXPECT_EQ(kvb::WheelHookCount(), 0);
    EXPECT_FALSE(kvb::WheelWindowProc(form, kvb::WmMouseWheel, 120 << 16, 0));
}

TEST_F(MouseWheelTest, HookingTwiceTakesOneSlot)
{
    kvb::HookWheel(form, &grid);
    kvb::HookWheel(form, &grid);
    EXPECT_EQ(kvb::WheelHookCount(), 1);
    kvb::UnhookWheel(form);
    EXPECT_EQ(kvb::WheelHookCount(), 0);
}

TEST_F(MouseWheelTest, TheHundredAndFirstWindowIsNotHooked)
{
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int i = 0; i < 100; ++i) {
        windows.push_back(std::make_unique<QWidget>());
        kvb::HookWheel(*windows.back(), nullptr);
    }
    EXPECT_EQ(kvb::WheelHookCount(), 100);
    kvb::HookWheel(form, &grid);
    EXPECT_EQ(kvb::WheelHookCount(), 100);
    EXPECT_FALSE(kvb::WheelWindowProc(form, kvb::WmMouseWheel, 120 << 16, 0));

    kvb::UnhookWheel(*windows[7]);
    kvb::HookWheel(form, &grid);
    EXPECT_EQ(kvb::WheelHookCount(), 100);
    EXPECT_TRUE(kvb::WheelWindowProc(form, kvb::WmMouseWheel, 120 << 16, 0));
    for (const auto& window : windows)
        kvb::UnhookWheel(*window);
}

TEST_F(MouseWheelTest, AWindowWithoutGridGetsTheMessage)
{
    kvb::HookWheel(form, nullptr);
    wheel(form, -120);
    ASSERT_EQ(form.wheels.size(), 1u);
    EXPECT_EQ(form.wheels[0] >> 16, -120);

    form.wheels.clear();
    form.SetTag(QStringLiteral("DDapWEX"));
    wheel(form, 120);
    ASSERT_EQ(form.wheels.size(), 2u);
    EXPECT_EQ(form.messageWindow, &form);
    EXPECT_EQ(form.wheels[0], kvb::WmMouseWheel);
    EXPECT_EQ(form.wheels[1] >> 16, 120);
}

TEST_F(MouseWheelTest, TheGridCanBeChosenLater)
{
    kvb::HookWheel(form, nullptr);
    setTop(20);
    kvb::SetWheelGrid(form, &grid);
    wheel(*grid.viewport(), 120);
    EXPECT_EQ(top(), 18);
    EXPECT_TRUE(form.wheels.empty());
}

TEST_F(MouseWheelTest, OtherMessagesGoOnUnchanged)
{
    kvb::HookWheel(form, &grid);
    setTop(20);
    EXPECT_FALSE(kvb::WheelWindowProc(form, 513, 0, 0));
    EXPECT_EQ(top(), 20);
    kvb::UnhookWheel(form);
    EXPECT_FALSE(kvb::WheelWindowProc(form, kvb::WmMouseWheel, 120 << 16, 0));
}

} // namespace
