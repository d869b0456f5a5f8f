#include "shell/mdimain.h"

#include "core/lowresources.h"
#include "core/menubar.h"
#include "platform/ui/forms.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/mainwindow.h"
#include "platform/ui/window.h"
#include "shell/menufeatures.h"
#include "shell/openercontinue.h"
#include "shell/quit.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QStatusBar>
#include <QTimer>

namespace kvb {

MDIMain::MDIMain(QWidget* parent)
    : QMainWindow(parent),
      area_(new QMdiArea(this)),
      timer1_(new QTimer(this)),
      menus_(
          *this, [this](const QString& array, int index) { MenuClick(array, index); },
          [this](int index) { MenuBar_Click(index); })
{
    setObjectName(QStringLiteral("MDIMain"));
    // The caption until an accounting year is opened, which names the window after it.
    setWindowTitle(QStringLiteral("Comptabilité"));
    setCentralWidget(area_);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &MDIMain::Timer1_Timer);
    disableEntriesNotBuilt();
    platform::ui::SetMainWindow(this);
}

MDIMain::~MDIMain()
{
    if (platform::ui::MainWindow() == this)
        platform::ui::SetMainWindow(nullptr);
}

void MDIMain::closeEvent(QCloseEvent* event)
{
    if (quitDone_ || doQuit(true))
        event->accept();
    else
        event->ignore();
}

bool MDIMain::doQuit(bool withBackupPrompt)
{
    quitDone_ = RunDoQuit({.withBackupPrompt = withBackupPrompt, .setTimer1Enabled = [this](bool on) {
                               if (on)
                                   timer1_->start();
                               else
                                   timer1_->stop();
                           }});
    return quitDone_;
}

void MDIMain::MenuExercice_Click(int index)
{
    kvb::MenuExercice_Click(*this, index);
}

void MDIMain::SetMesHelp(const QString& text)
{
    statusBar()->showMessage(text);
}

void MDIMain::Timer1_Timer()
{
    CheckLowResources();
}

bool MDIMain::CloseOtherWindows()
{
    for (platform::ui::Window* window : platform::ui::Forms()) {
        if (!window->Unload())
            return false;
    }
    return true;
}

void MDIMain::PrepareFrame()
{
    platform::ui::SetHourglass(true);
    LoadMenuFenItems();
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

int MDIMain::DoQuit(qint16& ask)
{
    return doQuit(ask != 0) ? -1 : 0;
}

void MDIMain::EndProgram()
{
    ended_ = true;
    quitDone_ = true;
    close();
}

void MDIMain::StartTimer1()
{
    timer1_->start();
}

void MDIMain::MenuClick(const QString& array, int index)
{
    if (array == QLatin1String("MenuCompta") && index == 38)
        close();
    else if (array == QLatin1String("MenuBar"))
        MenuBar_Click(index);
    else if (array == QLatin1String("MenuExercice"))
        MenuExercice_Click(index);
    else if (array == QLatin1String("MenuEdit"))
        MenuEdit_Click(index);
    else if (array == QLatin1String("MenuFen"))
        MenuFen_Click(index);
    else if (array.startsWith(QLatin1String("menuHelpGroup")))
        menuHelpGroup_Click(array, index);
}

void MDIMain::setMenuEnabled(const QString& array, int index, bool enabled)
{
    SetMenuProp(QStringLiteral("Enabled"), Menu(array), index, enabled && IsMenuEntryBuilt(array, index));
}

void MDIMain::setMenuVisible(const QString& array, int index, bool visible)
{
    SetMenuProp(QStringLiteral("Visible"), Menu(array), index, visible);
}

void MDIMain::setMenuCaption(const QString& array, int index, const QString& caption)
{
    SetMenuProp(QStringLiteral("Caption"), Menu(array), index, caption);
}

void MDIMain::disableEntriesNotBuilt()
{
    for (const auto& [name, items] : menus_.Arrays()) {
        for (int index : items->Indices()) {
            if (!IsMenuEntryBuilt(name, index))
                setMenuEnabled(name, index, false);
        }
    }
}

} // namespace kvb
