// The whole program on a fresh data folder: the windows installed and the main window made as the
// program makes them, then its start-up (first run, login as the administrator, the office's year
// opened). Helpers act on the windows through their real controls.
#pragma once

#include "accounts/ui/account/accountwindows.h"
#include "accounts/ui/account/fcpt.h"
#include "app/frame/programframe.h"
#include "shell/ui/mdimain.h"
#include "platform/uiservices/keystate.h"
#include "tests/shell/startupfixture.h"
#include "tests/support/dialogscript.h"

#include <QLineEdit>
#include <QTest>
#include <memory>
#include <stdexcept>

namespace kvbtest {

class ProgramFrameTest : public StartupTest {
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        kvb::InstallProgramWindows();
        frame = kvb::MakeProgramFrame();
    }

    void TearDown() override
    {
        kvb::UnloadAllFCpt();
        for (platform::ui::Window* window : platform::ui::Forms())
            window->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame.reset();
        StartupTest::TearDown();
    }

    // The start-up on the test's data folder, the administrator logging in.
    void start()
    {
        logInAsAdministrator();
        // No key held, whatever an earlier test pressed: Ctrl would open the repair utilities.
        const platform::ui::HeldKeys noKey(Qt::NoModifier);
        ASSERT_TRUE(kvb::RunStartup(*frame, options));
    }

    // The account window of a class ("" the general accounts).
    static kvb::FCpt& accountWindow(const QString& classe)
    {
        for (kvb::FCpt* window : kvb::aFCpt())
            if (window != nullptr && window->Classe == classe)
                return *window;
        throw std::runtime_error("no account window of class " + classe.toStdString());
    }

    // Types into a box as the user does, so that the card counts as changed.
    static void type(QLineEdit& box, const QString& text)
    {
        box.clear();
        QTest::keyClicks(&box, text);
    }

    std::unique_ptr<kvb::MDIMain> frame;
    DialogScript dialogs;
};

} // namespace kvbtest
