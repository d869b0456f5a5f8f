/*
 * Exercises one guarded pass of the event queue: queued work runs while the main window is
 * disabled, and the window's earlier enabled state, the focus and the stacking order are checked
 * afterwards. The fixture supplies the main window and its MDI area; the last test runs without
 * either.
 */
#include "core/workstation/machine/doeventsguarded.h"
#include "tests/core/mdiframefixture.h"

#include <QLineEdit>
#include <QTimer>

namespace {

class DoEventsGuardedTest : public kvbtest::MdiFrameTest {};

TEST_F(DoEventsGuardedTest, PendingEventsRunWithTheMainWindowDisabled)
{
    // Left empty, the optional tells a timer that never fired from one that saw the window
    // disabled.
    std::optional<bool> enabledMeanwhile;
    QTimer::singleShot(0, [&] { enabledMeanwhile = main().isEnabled(); });
    kvb::DoEventsGuarded();
    ASSERT_TRUE(enabledMeanwhile.has_value());
    EXPECT_FALSE(*enabledMeanwhile);
    EXPECT_TRUE(main().isEnabled());
}

TEST_F(DoEventsGuardedTest, AMainWindowDisabledBeforeStaysDisabled)
{
    main().setEnabled(false);
    kvb::DoEventsGuarded();
    EXPECT_FALSE(main().isEnabled());
}

TEST_F(DoEventsGuardedTest, TheFieldBeingTypedKeepsTheFocus)
{
    platform::ui::Window entry(QStringLiteral("FSaisie"));
    QLineEdit field(&entry);
    QLineEdit other(&entry);
    adopt(entry);
    entry.Show();
    // Runs the events of the showing first, so that the focus set next goes to a field already on
    // screen.
    platform::ui::DoEvents();
    other.setFocus();
    ASSERT_TRUE(other.hasFocus());

    kvb::DoEventsGuarded();
    EXPECT_TRUE(other.hasFocus());
    EXPECT_TRUE(field.isEnabled());
}

TEST_F(DoEventsGuardedTest, TheArchiveConsultationComesBackToTheFront)
{
    platform::ui::Window archive(QStringLiteral("Arch_FHisto"));
    platform::ui::Window accounts(QStringLiteral("FCpt"));
    QMdiSubWindow& archiveFrame = adopt(archive);
    QMdiSubWindow& accountsFrame = adopt(accounts);
    archive.Show();
    accounts.Show();
    // Shown last, the accounts window lies on top; without this starting point the check after the
    // call would prove nothing.
    ASSERT_NE(area().subWindowList(QMdiArea::StackingOrder).constLast(), &archiveFrame);

    kvb::DoEventsGuarded();
    EXPECT_EQ(area().subWindowList(QMdiArea::StackingOrder).constLast(), &archiveFrame);

    // Hidden, it stays behind.
    archive.Hide();
    accountsFrame.raise();
    kvb::DoEventsGuarded();
    EXPECT_NE(area().subWindowList(QMdiArea::StackingOrder).constLast(), &archiveFrame);
}

TEST(DoEventsGuarded, WithoutAMainWindowEventsStillRun)
{
    ASSERT_EQ(platform::ui::MainWindow(), nullptr);
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    kvb::DoEventsGuarded();
    EXPECT_TRUE(ran);
}

} // namespace
