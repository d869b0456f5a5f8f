#include "core/workstation/machine/windowsversion.h"

#include <QSysInfo>

namespace kvb {

namespace {

bool windowsversionMachineIs64()
{
    return QSysInfo::currentCpuArchitecture().contains(QLatin1String("64"));
}

} // namespace

bool IsWow64()
{
    return QT_POINTER_SIZE == 4 && windowsversionMachineIs64();
}

bool IsWindowsAfter7()
{
    return true;
}

QString GetWindowsVersion()
{
    return QSysInfo::prettyProductName()
        + (windowsversionMachineIs64() ? QStringLiteral(" / 64") : QStringLiteral(" / 32"));
}

} // namespace kvb
