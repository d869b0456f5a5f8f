// ExportMenuBar: the text that describes menus to the maker's menu-bar component, one line per
// item in menu order: as many "_" as the item's depth, its caption, "| " and 1 or 0 for visible,
// "| " and 1 or 0 for enabled, "| " and its key ("MenuCompta(1)"); lines joined by CR LF.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

struct MenuItemDescription {
    QString name; // the control array, "MenuCompta"
    int index = 0;
    QString caption;
    bool visible = true;
    bool enabled = true;
    // An entry that opens a sub-menu carries its entries (and opensSubMenu).
    bool opensSubMenu = false;
    std::vector<MenuItemDescription> subItems;
};

// The parent's line at depth - 1, then the items' lines at depth (a sub-menu's one deeper). An
// entry's caption loses its line breaks; a top-level caption is taken as it is.
QString ExportMenuBar(const MenuItemDescription& parent, const std::vector<MenuItemDescription>& items, int depth);

} // namespace kvb
