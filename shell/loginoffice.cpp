#include "shell/loginoffice.h"

#include "core/inikeys.h"
#include "core/knownfolders.h"
#include "core/prefs.h"

#include <QtGlobal>

namespace kvb {

namespace {

QString& loginofficeRemembered()
{
    static QString entry;
    return entry;
}

} // namespace

bool IsMultiOfficeMode()
{
    const QString code = ReadPref(16);
    if (code.isEmpty())
        return false;
    const QString list = GetDataFolder() + QStringLiteral("Offices\\Offices.txt");
    const int count = qMin(100, ReadIniKeyNumber(QStringLiteral("PARAM"), QStringLiteral("NBRE"), QStringLiteral("0"), list));
    for (int office = 1; office <= count; ++office) {
        const QString section = QStringLiteral("OFFICE_%1").arg(office, 2, 10, QLatin1Char('0'));
        if (ReadIniKey(section, QStringLiteral("CRPCEN"), QString(), list).trimmed() == code)
            return true;
    }
    return false;
}

QString LastOfficeLoginEntry()
{
    return loginofficeRemembered();
}

void RememberOfficeLoginEntry(const QString& entryText)
{
    loginofficeRemembered() = entryText;
}

} // namespace kvb
