// The menus of the main window as designed: the top-level items of MenuBar with the control array
// each opens, the entries of every array with their captions, and the entries that open a
// sub-menu. The item indexes are the command numbers other windows call the handlers with.
#pragma once

#include <span>

namespace kvb {

// A top-level item of MenuBar. Hidden ones are popups that their windows show.
struct MenuHead {
    int index;
    const char* caption;
    const char* array;
    bool visible;
};

// An entry of a control array. "-" is a separator; an empty caption is the design-time item of
// an array whose entries are made at run time. The shortcut is only shown: the function keys are
// polled by the main window, and text boxes handle their own editing keys.
struct MenuEntry {
    const char* array;
    int index;
    const char* caption;
    const char* shortcut = nullptr;
    bool visible = true;
};

// An entry that opens the sub-menu of another array.
struct SubMenuLink {
    const char* array;
    int index;
    const char* subArray;
};

std::span<const MenuHead> MenuHeads();
std::span<const MenuEntry> MenuEntries();
std::span<const SubMenuLink> SubMenuLinks();

// The help menu's document groups: group n (1 to HelpGroupCount) is the sub-menu
// "menuHelpGroup<n>" of menuHelp item HelpGroupHeading(n).
constexpr int HelpGroupCount = 18;
constexpr int HelpGroupLastItem = 50;
constexpr int HelpGroupHeading(int group)
{
    return 20 + 10 * group;
}

} // namespace kvb
