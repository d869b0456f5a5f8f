#include "accounts/ui/account/accountmenucommands.h"
#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/search/dfindcpt.h"
#include "core/users/currentuser.h"
#include "platform/ui/windows/forms.h"
#include "shell/ui/mdimain.h"
#include "tests/schema/schemadbfixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The function keys as a user presses them on the main window, with its real menu commands.
class FunctionKeyWindowsTest : public kvbtest::SchemaDbTest {
protected:
    void SetUp() override
    {
        SchemaDbTest::SetUp();
        kvb::SetAdministratorWithoutLogin();
        main = std::make_unique<kvb::MDIMain>(nullptr, std::vector<kvb::MenuCommandRegistrar>{kvb::accounts::RegisterMenuCommands});
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
        // Whatever an earlier key left, the next one acts.
        std::this_thread::sleep_for(1010ms);
    }

    void TearDown() override
    {
        kvb::UnloadAllFCpt();
        main.reset();
        kvb::CurrentUser() = kvb::CurrentUserRecord();
        SchemaDbTest::TearDown();
    }

    // Each time the search window shows, the user does act on it.
    void onEachSearch(std::function<void(kvb::DFindCpt&)> act)
    {
        auto* watch = new QTimer(main.get());
        QObject::connect(watch, &QTimer::timeout, [this, act] {
            kvb::DFindCpt* search = platform::ui::FindForm<kvb::DFindCpt>();
            if (search == nullptr || !search->isVisible() || !search->IsShownModal() || search == seen)
                return;
            seen = search;
            ++shown;
            act(*search);
        });
        watch->start(1);
    }

    std::unique_ptr<kvb::MDIMain> main;
    kvb::DFindCpt* seen = nullptr;
    int shown = 0;
};

TEST_F(FunctionKeyWindowsTest, F2OpensTheSearchOnceAndEscapeClosesItForGood)
{
    onEachSearch([this](kvb::DFindCpt& search) {
        // F2 again while the window shows, a second later: the window has the keys, nothing opens
        // a second time over it.
        QTest::keyPress(&search, Qt::Key_F2);
        std::this_thread::sleep_for(1010ms);
        main->shortCutTest();
        QTest::keyClick(&search, Qt::Key_Escape);
        seen = nullptr;
    });
    // The press reaches the main window; its release goes to the search window, which takes the
    // keyboard, and is lost as it is under a window manager.
    QTest::keyPress(main.get(), Qt::Key_F2);
    main->shortCutTest();
    EXPECT_EQ(shown, 1);
    const kvb::DFindCpt* closed = platform::ui::FindForm<kvb::DFindCpt>();
    EXPECT_TRUE(closed == nullptr || !closed->isVisible());

    // Back on the main window, a second later: the window does not come back by itself.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    std::this_thread::sleep_for(1010ms);
    main->shortCutTest();
    EXPECT_EQ(shown, 1);

    // A new press opens it again.
    QTest::keyPress(main.get(), Qt::Key_F2);
    QTest::keyRelease(main.get(), Qt::Key_F2);
    main->shortCutTest();
    EXPECT_EQ(shown, 2);
}

} // namespace
