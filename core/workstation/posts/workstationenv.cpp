#include "core/workstation/posts/workstationenv.h"

#include "core/ini/inikeys.h"
#include "core/settings/programini.h"
#include "core/ini/registryvalues.h"

#include <QFile>
#include <QStringList>
#include <pwd.h>
#include <unistd.h>

namespace kvb {

namespace {

// /proc/net/route lists the kernel's routes; a destination of 00000000 is the default route.
bool workstationenvHasDefaultRoute()
{
    QFile routes(QStringLiteral("/proc/net/route"));
    if (!routes.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    routes.readLine(); // the heading
    while (!routes.atEnd()) {
        const QList<QByteArray> fields = routes.readLine().simplified().split(' ');
        if (fields.size() > 1 && fields.at(1) == "00000000")
            return true;
    }
    return false;
}

} // namespace

QString GetWinUserName()
{
    if (const passwd* entry = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::fromLocal8Bit(qgetenv("USER"));
}

bool IsInternetConnected()
{
    return workstationenvHasDefaultRoute()
        || ReadIniKeyNumber(QStringLiteral("PARAM"), QStringLiteral("INTERNET"), QStringLiteral("0"), ProgramIniPath()) != 0;
}

QString GetBrowserCmd()
{
    return ReadRegValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Classes\\http\\shell\\open\\command"), QString());
}

bool HasAcrobatReader()
{
    return true;
}

} // namespace kvb
