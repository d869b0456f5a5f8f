#include "core/settings/programidentity.h"

#include "platform/os/paths/paths.h"
#include "platform/os/paths/pathtext.h"
#include "platform/os/paths/programfolders.h"
#include "platform/vb/strings/strings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kvb {

namespace {

QString& programidentitySetName()
{
    static QString name;
    return name;
}

} // namespace

QString ProgramExeName()
{
    const QString& set = programidentitySetName();
    if (!set.isEmpty() || !QCoreApplication::instance())
        return set;
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).completeBaseName();
}

void SetProgramExeName(const QString& name)
{
    programidentitySetName() = name;
}

bool IsConsultationPost()
{
    return platform::UCase(ProgramExeName()) == QLatin1String("KVBC");
}

bool IsMainProgramPost()
{
    return platform::UCase(ProgramExeName()) == QLatin1String("KVB");
}

QString ProgramExePath()
{
    return platform::WithTrailingBackslash(platform::ToWindowsPath(platform::ProgramFolders::program()))
        + ProgramExeName() + QLatin1String(".exe");
}

} // namespace kvb
