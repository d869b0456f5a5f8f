/*
 * Redraws the exercise menu from the year list. The entries are first sorted into three groups by
 * their path and joined with separators, then written over the menu items by position, caption and
 * tag together. The check mark follows the position, not the database, so after a rebuild it may
 * stand on another year.
 */
#include "shell/years/yearlistmenu.h"

#include "core/ui/forms/menubar.h"
#include "platform/vb/strings.h"
#include "shell/menus/menutag.h"

namespace kvb {

namespace {

struct YearlistmenuItem {
    QString caption;
    QString tag;
};

QList<YearlistmenuItem> yearlistmenuItems(const QList<ExerciceEntry>& entries)
{
    QList<YearlistmenuItem> current;
    QList<YearlistmenuItem> archives;
    QList<YearlistmenuItem> demo;
    for (const ExerciceEntry& entry : entries) {
        const QString path = platform::UCase(entry.Path);
        // "\ANT\" is tested first, so a demonstration database lying in that folder counts as an
        // archive.
        QList<YearlistmenuItem>& group = path.contains(QLatin1String("\\ANT\\")) ? archives
            : path.contains(QLatin1String("\\ZIVUVU.MDB"))                     ? demo
                                                                                : current;
        group.append({entry.Label, entry.Path});
    }
    QList<YearlistmenuItem> items = current;
    for (const QList<YearlistmenuItem>* group : {&archives, &demo}) {
        if (group->isEmpty())
            continue;
        // A separator comes before a group that has items, even when no current database precedes
        // it; its empty tag names no database.
        items.append({QStringLiteral("-"), QString()});
        items.append(*group);
    }
    return items;
}

int yearlistmenuCheckedIndex(const platform::ui::MenuArray& menu)
{
    for (const int index : menu.Indices()) {
        if (menu.Checked(index))
            return index;
    }
    return 0;
}

} // namespace

int RebuildYearMenu(platform::ui::MenuArray& menuExercice, const QList<ExerciceEntry>& entries)
{
    // The checked position has to be read before the items are unloaded, since their check marks
    // go with them.
    const int checked = yearlistmenuCheckedIndex(menuExercice);
    for (const int index : menuExercice.Indices()) {
        // Item 0 stays loaded and is refilled below. With an empty list it keeps its former
        // caption and tag.
        if (index != 0)
            menuExercice.Unload(index);
    }
    if (menuExercice.Checked(0))
        SetMenuProp(QStringLiteral("Checked"), &menuExercice, 0, false);

    const QList<YearlistmenuItem> items = yearlistmenuItems(entries);
    for (int index = 0; index < items.size(); ++index) {
        if (!menuExercice.Exists(index))
            menuExercice.Load(index);
        SetMenuProp(QStringLiteral("Caption"), &menuExercice, index, items[index].caption);
        SetMenuTag(menuExercice, index, items[index].tag);
    }

    // If item 5 was checked and the new list fills items 0 to 3, the check goes to item 0.
    const int target = menuExercice.Exists(checked) ? checked : 0;
    SetMenuProp(QStringLiteral("Checked"), &menuExercice, target, true);
    return target;
}

} // namespace kvb
