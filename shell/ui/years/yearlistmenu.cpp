/*
 * Draws the year list into the exercise menu, where an item's index is its row number.
 * DrawYearMenu rebuilds the items and must run when the number of rows changes; the other two
 * functions only set properties of items that already exist.
 */
#include "shell/ui/years/yearlistmenu.h"

#include "core/ui/forms/menus/menubar.h"
#include "platform/vb/strings/strings.h"
#include "shell/ui/menus/menutag.h"

namespace kvb {

void DrawYearMenu(platform::ui::MenuArray& menuExercice, const YearList& years)
{
    // The items of the earlier list go first, so that a shorter list leaves no stale rows behind.
    for (const int index : menuExercice.Indices()) {
        if (index != 0)
            menuExercice.Unload(index);
    }
    // Item 0 stays, and keeps no check but the checked row's.
    if (menuExercice.Checked(0))
        SetMenuProp(QStringLiteral("Checked"), &menuExercice, 0, false);
    for (int row = 0; row < years.RowCount(); ++row) {
        // Row 0 finds the item that was kept; later rows must be loaded before their caption can
        // be set.
        if (!menuExercice.Exists(row))
            menuExercice.Load(row);
        SetMenuProp(QStringLiteral("Caption"), &menuExercice, row, years.Caption(row));
    }
    SetMenuProp(QStringLiteral("Checked"), &menuExercice, years.CheckedRow(), true);
}

void DrawYearMenuCheck(platform::ui::MenuArray& menuExercice, const YearList& years)
{
    // The row checked before is not known here, so the check is taken off each item.
    for (const int index : menuExercice.Indices())
        SetMenuProp(QStringLiteral("Checked"), &menuExercice, index, false);
    SetMenuProp(QStringLiteral("Checked"), &menuExercice, years.CheckedRow(), true);
}

void DrawYearMenuCaptions(platform::ui::MenuArray& menuExercice, const YearList& years)
{
    for (const int index : menuExercice.Indices()) {
        const QString caption = years.Caption(index);
        if (menuExercice.Caption(index) != caption)
            SetMenuProp(QStringLiteral("Caption"), &menuExercice, index, caption);
    }
}

} // namespace kvb
