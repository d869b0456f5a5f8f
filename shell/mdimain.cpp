#include "shell/mdimain.h"

#include "platform/ui/mainwindow.h"
#include "platform/ui/window.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace kvb {

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIMain"));
    // The caption until an accounting year is opened, which names the window after it.
    setWindowTitle(QStringLiteral("Comptabilité"));
    setCentralWidget(area_);
    platform::ui::SetMainWindow(this);
}

MDIMain::~MDIMain()
{
    if (platform::ui::MainWindow() == this)
        platform::ui::SetMainWindow(nullptr);
}

void MDIMain::closeEvent(QCloseEvent* event)
{
    if (platform::ui::Window::UnloadAll(platform::ui::UnloadMode::MdiForm))
        event->accept();
    else
        event->ignore();
}

} // namespace kvb
