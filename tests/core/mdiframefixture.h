// A main window for window tests: an MDI frame registered as the program's main window, shown
// and active, holding the windows a test opens as its children. It is unregistered afterwards.
#pragma once

#include "platform/uiservices/doevents.h"
#include "platform/ui/windows/mainwindow.h"
#include "platform/ui/windows/window.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace kvbtest {

class MdiFrameTest : public ::testing::Test {
protected:
    MdiFrameTest() : area_(new QMdiArea(&main_))
    {
        main_.setObjectName(QStringLiteral("MDIMain"));
        main_.setCentralWidget(area_);
        main_.resize(1000, 700);
        platform::ui::SetMainWindow(&main_);
        main_.show();
        main_.activateWindow();
        platform::ui::DoEvents();
    }
    ~MdiFrameTest() override { platform::ui::SetMainWindow(nullptr); }

    QMainWindow& main() { return main_; }
    QMdiArea& area() { return *area_; }

    // Makes the window an MDI child of the frame.
    QMdiSubWindow& adopt(platform::ui::Window& window) { return *area_->addSubWindow(&window); }

private:
    QMainWindow main_;
    QMdiArea* area_;
};

} // namespace kvbtest
