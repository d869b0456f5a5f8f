// The menu entries that the program-wide settings decide once they are loaded.
#include "shell/ui/mdimain.h"

#include "core/settings/globalsettings.h"
#include "core/records/year/yearflags.h"

namespace kvb {

namespace {

struct MenusettingsEntry {
    const char* array;
    int plain;   // the entry at the accounting date
    int advance; // the same entry with the sub-menu that offers advance entry
};

const MenusettingsEntry menusettingsCollections[] = {
    {"MenuLoyer", 10, 11},
    {"MenuLoyer", 13, 14},
    {"MenuFerm", 15, 16},
    {"MenuFerm", 18, 19},
};

} // namespace

void MDIMain::ApplySettingsToMenus()
{
    const GlobalSettings& settings = Settings();
    setMenuCaption(QStringLiteral("MenuBar"), 1, settings.EditionWord);
    setMenuCaption(QStringLiteral("menuHelp"), 1, AboutMenuCaption());
    const bool entryAllowed = EntryAllowed();
    for (const MenusettingsEntry& entry : menusettingsCollections) {
        const QString array = QString::fromLatin1(entry.array);
        setMenuVisible(array, entry.plain, !settings.AdvanceEntryMenus);
        setMenuVisible(array, entry.advance, settings.AdvanceEntryMenus);
        setMenuEnabled(array, entry.plain, entryAllowed);
        setMenuEnabled(array, entry.advance, entryAllowed);
    }
}

} // namespace kvb
