#include "payments/transmission/banktransmission.h"

#include "core/files/progress/progresswindow.h"
#include "core/ini/inikeys.h"
#include "core/settings/componentfolder.h"
#include "core/settings/globalsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/os/paths/paths.h"
#include "platform/os/processes/process.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/error.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace kvb {

namespace {

// The wait polls the request file at this pace, letting events run in between.
constexpr unsigned long banktransmissionPollMs = 50;

void banktransmissionWait(const QString& request)
{
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr) {
        progress->ShowCancellable(QStringLiteral("ZNT"));
        progress->SetText(QStringLiteral("Attente de la fin de la transmission ETEBAC..."));
    }
    while (QFileInfo::exists(platform::MapPath(request)) && (progress == nullptr || !progress->StopRequested())) {
        DoEventsGuarded();
        QThread::msleep(banktransmissionPollMs);
    }
    if (progress != nullptr)
        progress->Unload();
}

} // namespace

QString TransmissionProgramPath()
{
    const QString path = ReadIniKey(QStringLiteral("PATHAPP"), QStringLiteral("ZNT"), QString(),
                                    RedirectSysPathAppData(QStringLiteral("TALVO.INI")))
                             .trimmed();
    return path.isEmpty() ? QStringLiteral("C:\\VEVAZUZ\\ZNT\\ZNT.LNK") : path;
}

QString TransmissionRequestPath(const QString& program)
{
    return program.left(program.lastIndexOf(QLatin1Char('\\')) + 1) + QStringLiteral("ZNT.TXT");
}

int LaunchTransmissionBanque(const QString& mode)
{
    const QString program = TransmissionProgramPath();
    if (!QFileInfo(platform::MapPath(program)).isFile())
        return 0;
    const int answer = platform::ui::MsgBox(
        mode == QLatin1String("R")
            ? QStringLiteral("Voulez-vous lancer la transmission avec la banque afin de récupérer vos relevés bancaires ?")
            : QStringLiteral("Voulez-vous lancer la transmission avec la banque afin d'envoyer vos virements comptabilisés ?"),
        platform::ui::vbYesNoCancel | platform::ui::vbQuestion, Settings().ProgramTitle);
    if (answer != platform::ui::vbYes)
        return answer;
    const QString request = TransmissionRequestPath(program);
    try {
        platform::WriteTextFile(request, QStringLiteral("RUN=") + mode + QStringLiteral("\r\n"));
    } catch (const platform::Error& error) {
        platform::ui::MsgBox(QStringLiteral("Impossible de créer ") + request + QStringLiteral(" (Erreur") + QLatin1Char(' ')
                                 + QString::number(error.number()) + QLatin1Char(')'),
                             platform::ui::vbOKOnly, Settings().ProgramTitle2);
        return 2;
    }
    if (mode != QLatin1String("R"))
        return platform::ui::vbYes;
    try {
        platform::StartDetached(program, {});
    } catch (const platform::Error&) {
        // No request is left behind for a program that never ran.
        QFile::remove(platform::MapPath(request));
        return 0;
    }
    banktransmissionWait(request);
    return platform::ui::vbYes;
}

} // namespace kvb
