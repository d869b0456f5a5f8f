#include "shell/startup/startupinstance.h"

#include "core/settings/programidentity.h"
#include "platform/uiservices/keystate.h"

#include <QCoreApplication>
#include <algorithm>

namespace kvb {

namespace {

QString startupinstanceStartedName(const platform::ProcessInfo& process)
{
    // A program run through Wine was started under its Windows path.
    QString name = process.commandLine.isEmpty() ? process.executableName : process.commandLine.first();
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

} // namespace

bool OtherInstanceRunning(const std::vector<platform::ProcessInfo>& processes, qint64 ownId, const QString& exeName)
{
    for (const platform::ProcessInfo& process : processes) {
        if (process.id != ownId && startupinstanceStartedName(process).compare(exeName, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool RefuseSecondInstance()
{
    return !platform::ui::IsShiftDown()
        && OtherInstanceRunning(platform::ListProcesses(), QCoreApplication::applicationPid(), ProgramExeName());
}

} // namespace kvb
