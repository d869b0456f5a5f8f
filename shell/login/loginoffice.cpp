#include "shell/login/loginoffice.h"

#include "core/settings/officefolders.h"
#include "core/records/prefs/prefs.h"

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
    const QString code = ReadPref(Pref::Crpcen);
    return !code.isEmpty() && OfficeNumberOf(code) > 0;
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
