// What the maker's menu bar is told and what it reports back: the top-level menus it draws, the
// shortcuts shown beside their entries, and the entry a queued choice names.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace kvb {

// The MenuBar items the bar draws, in its order; the others are popups shown by their windows.
std::span<const int> MenuBarDrawnHeads();

struct MenuBarShortcut {
    const char* key;
    const char* shortcut;
};
// In the order the bar is given them.
std::span<const MenuBarShortcut> MenuBarShortcuts();

// The entry a choice names: its array and index.
struct MenuBarChoice {
    QString array;
    int index = 0;
};

// The entry of a queued event, when it is a choice (kind 1) whose key names an array the bar
// dispatches; none otherwise. The index is the number that starts after the first "(".
std::optional<MenuBarChoice> MenuBarEventChoice(const QString& key, int kind);

} // namespace kvb
