#include "core/mail/openurl.h"

#include "core/settings/programini.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/processes/desktopopen.h"
#include "platform/os/processes/process.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <functional>

namespace kvb {

namespace {

int openurlPrefNumber(Pref num)
{
    bool ok = false;
    const int value = ReadPref(num).toInt(&ok);
    return ok ? value : 0;
}

int openurlStart(const std::function<void()>& start)
{
    try {
        start();
        return OpenUrlStarted;
    } catch (const platform::Error& error) {
        switch (error.number()) {
        case platform::err::FileNotFound:
        case platform::err::PathNotFound:
            return OpenUrlNotFound;
        case platform::err::PermissionDenied:
            return OpenUrlAccessDenied;
        default:
            return OpenUrlFailed;
        }
    }
}

} // namespace

QString BrowserProgramOfCommand(const QString& command)
{
    QString program = command;
    for (const char* placeholder : {"%1", "%2", "%3"})
        program.remove(QLatin1String(placeholder));
    program = program.trimmed();
    if (program.isEmpty())
        program = QStringLiteral("iexplore.exe");
    const qsizetype start = program.startsWith(QLatin1Char('"')) ? 1 : 0;
    const qsizetype end = program.indexOf(QLatin1Char('"'), start);
    return end < 0 ? program.mid(start) : program.mid(start, end - start);
}

int OpenUrl(qintptr ownerWindow, const QString& url)
{
    Q_UNUSED(ownerWindow);
    const int shared = openurlPrefNumber(Pref::NavigateurCommun);
    const int own = openurlPrefNumber(Pref::NavigateurIndividuel);
    if (shared == 0 && own == 0)
        return openurlStart([&url] { platform::OpenWithDesktop(url); });
    QString command;
    if (shared == 1)
        command = ReadPref(Pref::NavigateurInternet);
    if (own == 1)
        command = ReadProgramParam(QStringLiteral("NAVIGATEUR"), QString());
    const QString program = BrowserProgramOfCommand(command);
    return openurlStart([&program, &url] { platform::StartDetached(program, {url}); });
}

} // namespace kvb
