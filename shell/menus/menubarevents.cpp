#include "shell/menus/menubarevents.h"

#include "platform/vb/variant/conversions.h"

#include <array>

namespace kvb {

namespace {

constexpr std::array<int, 11> menubareventsDrawnHeads{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15};

constexpr std::array<MenuBarShortcut, 11> menubareventsShortcuts{{
    {"MenuCompta(1)", "F4"},
    {"MenuCompta(31)", "F7"},
    {"MenuTaxe(1)", "F5"},
    {"MenuTaxe(2)", "F6"},
    {"MenuConsulte(0)", "F2"},
    {"MenuConsulte(2)", "F3"},
    {"MenuConsulte(7)", "F11"},
    {"MenuHelp(3)", "^F1"},
    {"MenuHelp(11)", "F12"},
    {"MenuUtil(0)", "F9"},
    {"MenuCompta(38)", "^Q"},
}};

// The popups MenuPlus2, MenuCreerRib, MenuAnt, the letters menu and the entry-line document popup
// are native menus of their windows: a choice naming them never comes from the bar.
constexpr std::array<const char*, 29> menubareventsDispatched{
    "MenuBar",      "MenuCompta",       "MenuExercice",     "MenuEdit",        "MenuTaxe",
    "MenuConsulte", "MenuCptPart",      "MenuLoyer",        "MenuLoyerGrl",    "MenuLoyerAvance1",
    "MenuLoyerAvance2", "MenuFerm",     "MenuFermAvance1",  "MenuFermAvance2", "MenuEtat",
    "MenuUtil",     "MenuInspect",      "MenuRadar",        "MenuFen",         "menuHelp",
    "MenuMakro",    "MenuModele",       "MakroCons",        "MakroNouv",       "MenuPlus",
    "MenuLigne",    "MenuCanevas",      "MenuAdresse",      "MenuExport",
};

bool menubareventsIsDispatched(const QString& array)
{
    if (array.startsWith(QLatin1String("menuHelpGroup")))
        return true;
    for (const char* name : menubareventsDispatched) {
        if (array == QLatin1String(name))
            return true;
    }
    return false;
}

} // namespace

std::span<const int> MenuBarDrawnHeads()
{
    return menubareventsDrawnHeads;
}

std::span<const MenuBarShortcut> MenuBarShortcuts()
{
    return menubareventsShortcuts;
}

std::optional<MenuBarChoice> MenuBarEventChoice(const QString& key, int kind)
{
    const qsizetype open = key.indexOf(QLatin1Char('('));
    if (kind != 1 || open < 0)
        return std::nullopt;
    const QString array = key.left(open);
    if (!menubareventsIsDispatched(array))
        return std::nullopt;
    return MenuBarChoice{array, int(platform::Val(key.mid(open + 1)))};
}

} // namespace kvb
