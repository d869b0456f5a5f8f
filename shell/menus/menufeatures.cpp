#include "shell/menus/menufeatures.h"

namespace kvb {

namespace {

struct MenufeaturesRange {
    const char* array;
    int first;
    int last;
};

constexpr MenufeaturesRange menufeaturesBuilt[] = {
    {"MenuBar", 0, 100},
    // "Exercice comptable" and its items, one per accounting-year database.
    {"MenuCompta", 35, 35},
    {"MenuExercice", 0, 1000},
    // "Quitter".
    {"MenuCompta", 38, 38},
    // Cut, copy, paste, erase and select all; not "Annuler" (1).
    {"MenuEdit", 2, 8},
    // The window list and the folders it offers with Ctrl held.
    {"MenuFen", 0, 101},
    // The help documents' group headings; their entries are the menuHelpGroup arrays.
    {"menuHelp", 20, 200},
};

} // namespace

bool IsMenuEntryBuilt(const QString& array, int index)
{
    if (array.startsWith(QLatin1String("menuHelpGroup")))
        return true;
    for (const MenufeaturesRange& range : menufeaturesBuilt) {
        if (array == QLatin1String(range.array) && index >= range.first && index <= range.last)
            return true;
    }
    return false;
}

} // namespace kvb
