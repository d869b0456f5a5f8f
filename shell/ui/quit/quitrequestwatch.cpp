#include "shell/ui/quit/quitrequestwatch.h"

#include "core/files/operations/filetext.h"
#include "core/settings/programini.h"
#include "core/workstation/posts/loggedusers.h"
#include "platform/os/paths/paths.h"
#include "platform/ui/windows/forms.h"
#include "platform/vb/variant/conversions.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

namespace kvb {

namespace {

bool quitrequestwatchSwitchOn(const QString& key)
{
    return platform::Val(ReadProgramParam(key, QStringLiteral("0"))) != 0;
}

// The login dialog is up: the workstation has nobody at work to ask.
bool quitrequestwatchLoginUnderWay()
{
    const platform::ui::Window* login = platform::ui::FindForm(QStringLiteral("DPass"));
    return login != nullptr && login->isVisible();
}

} // namespace

bool QuitRequestedOfThisWorkstation()
{
    return ExistsFile(QStringLiteral("FINKVBC")) && platform::Val(ReadProgramParam(QStringLiteral("FINKVBC"), QStringLiteral("0"))) == 0;
}

QuitRequestWatch::QuitRequestWatch(QWidget& main, DQuitterHost host)
    : QObject(&main), main_(main), host_(std::move(host)), timer3_(new QTimer(this))
{
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(100);
    connect(timer3_, &QTimer::timeout, this, &QuitRequestWatch::Timer3_Timer);
    timer3_->start();
}

void QuitRequestWatch::Timer3_Timer()
{
    // The file is looked for first: the program's settings file is read only when a request is up.
    if (!QuitRequestedOfThisWorkstation() || quitrequestwatchSwitchOn(QStringLiteral("SUSPEND_TIMER3")))
        return;
    timer3_->stop();
    const QDateTime stamp = QFileInfo(platform::MapPath(QStringLiteral("FINKVBC"))).lastModified();
    if (stamp != seenRequest_) {
        seenRequest_ = stamp;
        UpdateLoggedUsers(true);
    }
    timer3_->start();
}

void QuitRequestWatch::Timer1Step01(const std::function<void(bool)>& setTimer1Enabled)
{
    if (quitrequestwatchSwitchOn(QStringLiteral("SUSPEND_TIMER1_01")) || !QuitRequestedOfThisWorkstation())
        return;
    UpdateLoggedUsers(true);
    if (main_.isMinimized()) {
        main_.showNormal();
        QApplication::setActiveWindow(&main_);
    }
    main_.setFocus();
    setTimer1Enabled(false);
    ShowDQuitter(host_, main_.isVisible() && !quitrequestwatchLoginUnderWay());
    setTimer1Enabled(true);
}

} // namespace kvb
