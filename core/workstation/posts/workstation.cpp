#include "core/workstation/posts/workstation.h"

#include "core/ini/inikeys.h"
#include "core/workstation/posts/lockfile.h"
#include "core/settings/programini.h"
#include "core/ini/rentproglink.h"
#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"

namespace kvb {

namespace {

int workstationParamNumber(const QString& key, const QString& defaultValue)
{
    return ReadIniKeyNumber(QStringLiteral("PARAM"), key, defaultValue, ProgramIniPath());
}

void workstationReadNumber(WorkstationSettings& settings)
{
    // Exact text: "c:\" is taken for another drive, as the program always did.
    if (platform::ToWindowsPath(platform::ProgramFolders::data()).startsWith(QLatin1String("C:\\"))) {
        settings.MainPost = true;
        settings.WorkstationNo = 1;
        WriteProgramParam(QStringLiteral("USER"), QStringLiteral("1"));
        return;
    }
    settings.WorkstationNo = workstationParamNumber(QStringLiteral("USER"), QStringLiteral("0"));
    settings.MainPost = settings.WorkstationNo == 1 || settings.WorkstationNo == 91;
}

int workstationLayout(const QString& key, int otherwise)
{
    const int layout = workstationParamNumber(key, QStringLiteral("-1"));
    return layout >= 0 && layout <= 3 ? layout : otherwise;
}

void workstationReadChequePrinting(WorkstationSettings& settings)
{
    const int shared = workstationParamNumber(QStringLiteral("NUMLCR"), QStringLiteral("1"));
    settings.ChequeReceiptLayout = shared >= 1 && shared <= 3 ? shared : 1;
    settings.ChequeLayout = workstationLayout(QStringLiteral("NUMLC"), settings.ChequeReceiptLayout);
    settings.ReceiptLayout = workstationLayout(QStringLiteral("NUMRC"), settings.ChequeReceiptLayout);
    settings.NoPrintKinds = ReadProgramParam(QStringLiteral("NONIMPLCR"), QString());
    settings.PrintChequesOn = ReadProgramParam(QStringLiteral("IMPLCR"), QStringLiteral("OUI")) != QLatin1String("NON");
    settings.DefaultPaymentRef = ReadProgramParam(QStringLiteral("REF"), QString());
}

} // namespace

WorkstationSettings& Workstation()
{
    static WorkstationSettings settings;
    return settings;
}

void InitWorkstation()
{
    WorkstationSettings& settings = Workstation();
    workstationReadNumber(settings);
    workstationReadChequePrinting(settings);
    OpenOccLockFile();
    LocateRentProg(settings);
}

} // namespace kvb
