#include "core/settings/officefolders.h"

#include "core/files/operations/dirpath.h"
#include "core/ini/inikeys.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/knownfolders.h"

#include <initializer_list>

namespace kvb {

namespace {

OfficeFolderPaths officefoldersPaths;

} // namespace

int OfficeNumberOf(const QString& code)
{
    const QString list = GetDataFolder() + QStringLiteral("Offices\\Offices.txt");
    const int count = qMin(100, ReadIniKeyNumber(QStringLiteral("PARAM"), QStringLiteral("NBRE"), QStringLiteral("0"), list));
    int found = 0;
    for (int office = 1; office <= count; ++office) {
        const QString section = QStringLiteral("OFFICE_%1").arg(office, 2, 10, QLatin1Char('0'));
        if (ReadIniKey(section, QStringLiteral("CRPCEN"), QString(), list).trimmed() == code)
            found = office;
    }
    return found;
}

const OfficeFolderPaths& OfficeFolders()
{
    return officefoldersPaths;
}

void InitOfficeFolders()
{
    const QString code = ReadPref(Pref::Crpcen);
    const int office = OfficeNumberOf(code);
    const bool ownFolder = office > 1;
    OfficeFolderPaths& p = officefoldersPaths;
    p.Root = GetDataFolder() + (ownFolder ? QStringLiteral("Offices\\") + code + QStringLiteral("\\") : QString());
    p.ClosingPrints = p.Root + QStringLiteral("Cloj\\");
    p.BankReconciliation = p.Root + QStringLiteral("Rbq\\");
    p.RentExchange = p.Root + QStringLiteral("Gestion\\");
    p.Ifu = p.Root + QStringLiteral("IFU\\");
    p.Das2 = p.Root + QStringLiteral("DAS2\\");
    p.Voreli = p.Root + QStringLiteral("VORELI\\");
    p.RtfLetters = p.Root + QStringLiteral("Courriers RTF\\");
    p.Letters = p.Root + QStringLiteral("Courriers\\");
    p.AnnualDeclaration = p.Root + QStringLiteral("DAP\\");
    p.Components = p.Root + QStringLiteral("Components\\");
    p.CsnFiles = p.Root + QStringLiteral("FICEN\\");
    if (!ownFolder)
        return;
    for (const QString* folder : {&p.ClosingPrints, &p.BankReconciliation, &p.RentExchange, &p.Ifu, &p.Voreli,
                                  &p.RtfLetters, &p.Letters, &p.AnnualDeclaration, &p.Components, &p.CsnFiles})
        MakeDirPath(*folder);
}

} // namespace kvb
