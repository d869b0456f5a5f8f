#include "platform/os/processes/desktopopen.h"

#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "platform/os/processes/process.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <mutex>

namespace platform {

namespace {

struct DesktopOpener {
    std::mutex mutex;
    QString program;
    QStringList argumentsBefore;
};

DesktopOpener& desktopOpener()
{
    static DesktopOpener opener;
    return opener;
}

// A scheme of two letters or more: "C:\x" is a path, "mailto:x" an address.
bool desktopIsAddress(const QString& target)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

} // namespace

void OpenWithDesktop(const QString& target)
{
    QString argument = target;
    if (!desktopIsAddress(target)) {
        argument = MapPath(target);
        if (!QFileInfo::exists(argument))
            RaiseFileError(argument, FileAccess::Read, ENOENT);
    }
    QString program;
    QStringList arguments;
    {
        auto& opener = desktopOpener();
        std::lock_guard lock(opener.mutex);
        program = opener.program.isEmpty() ? QStringLiteral("xdg-open") : opener.program;
        arguments = opener.argumentsBefore;
    }
    arguments.append(argument);
    StartDetached(program, arguments);
}

void SetDesktopOpener(const QString& program, const QStringList& argumentsBefore)
{
    auto& opener = desktopOpener();
    std::lock_guard lock(opener.mutex);
    opener.program = program;
    opener.argumentsBefore = program.isEmpty() ? QStringList() : argumentsBefore;
}

} // namespace platform
