// The maker's menu bar: built once from the native menus, which stay the model, and the choices
// it queues run through the same entries as the native menus.
#include "shell/ui/mdimain.h"

#include "core/settings/programini.h"
#include "core/ui/forms/menus/menubar.h"
#include "platform/ui/controls/menuarray.h"
#include "shell/menus/menubarevents.h"
#include "shell/menus/menudescription.h"
#include "shell/menus/menutable.h"

#include <QMenu>
#include <QStringList>
#include <QToolBar>

namespace kvb {

namespace {

const QString menubarbuildBar = QStringLiteral("MenuBar");
constexpr int menubarbuildLastTopLevel = 100;
constexpr int menubarbuildLastWindowItem = 100;

MenuItemDescription menubarbuildItem(const MenuArrays& menus, const platform::ui::MenuArray& array, int index);

std::vector<MenuItemDescription> menubarbuildItems(const MenuArrays& menus, const QString& name)
{
    std::vector<MenuItemDescription> items;
    const platform::ui::MenuArray* array = menus.Array(name);
    if (array == nullptr)
        return items;
    for (int index : array->Indices())
        items.push_back(menubarbuildItem(menus, *array, index));
    return items;
}

MenuItemDescription menubarbuildItem(const MenuArrays& menus, const platform::ui::MenuArray& array, int index)
{
    MenuItemDescription item{.name = array.Name(),
                             .index = index,
                             .caption = array.Caption(index),
                             .visible = array.Visible(index),
                             .enabled = array.Enabled(index)};
    const QString subMenu = menus.SubMenuOf(array.Name(), index);
    if (!subMenu.isEmpty()) {
        item.opensSubMenu = true;
        item.subItems = menubarbuildItems(menus, subMenu);
    }
    return item;
}

} // namespace

QString MDIMain::describeMenuHead(int head) const
{
    for (const MenuHead& described : MenuHeads()) {
        if (described.index == head)
            return ExportMenuBar(menubarbuildItem(menus_, *Menu(menubarbuildBar), head),
                                 menubarbuildItems(menus_, QString::fromLatin1(described.array)), 1);
    }
    return QString();
}

// A popup of one of the main window's arrays is described under its top-level item, as on the bar;
// the bar knows no other menu, which then pops up natively.
QString MDIMain::describePopup(QMenu& menu) const
{
    const QString array = menus_.ArrayOf(menu);
    for (const MenuHead& head : MenuHeads()) {
        if (!array.isEmpty() && array == QLatin1String(head.array))
            return describeMenuHead(head.index);
    }
    return QString();
}

void MDIMain::BuildMenuBar()
{
    // The help menu's document slots exist from the making of the menus on (MenuArrays).
    if (ReadProgramParam(QStringLiteral("MENU"), QStringLiteral("NEW")) != QLatin1String("NEW") || menuBar_ != nullptr)
        return;
    std::unique_ptr<MenuBarComponent> component = MakeMenuBarComponent();
    if (component == nullptr)
        return;

    QStringList description;
    for (int head : MenuBarDrawnHeads())
        description << describeMenuHead(head);
    component->CreateMenuBar(menubarbuildBar, pictMenuBar_, -5, -2, 1000, 30, description.join(QStringLiteral("\r\n")));
    menuBar_ = std::move(component);
    SetMenuBarComponent(menuBar_.get(), [this](QMenu& menu, QWidget&, int) { return describePopup(menu); });

    for (const MenuBarShortcut& shortcut : MenuBarShortcuts())
        menuBar_->MenuShortCutSet(menubarbuildBar, QString::fromLatin1(shortcut.key), QString::fromLatin1(shortcut.shortcut));
    for (int item = 2; item <= menubarbuildLastWindowItem; ++item)
        SetMenuProp(QStringLiteral("Visible"), Menu(QStringLiteral("MenuFen")), item, false);

    // The native top-level menus are hidden for the rest of the run, without telling the bar.
    platform::ui::MenuArray& bar = *Menu(menubarbuildBar);
    for (int item = 0; item <= menubarbuildLastTopLevel; ++item) {
        if (bar.Exists(item))
            bar.SetVisible(item, false);
    }
    pictMenuBar_->parentWidget()->setVisible(true);
    pictMenuBar_->setVisible(true);
}

void MDIMain::PictMenuBar_MouseUp()
{
    if (menuBar_ == nullptr)
        return;
    while (const std::optional<MenuBarEvent> event = menuBar_->GetNextEvent()) {
        const std::optional<MenuBarChoice> choice = MenuBarEventChoice(event->key, event->kind);
        if (!choice)
            continue;
        if (choice->array == menubarbuildBar)
            MenuBar_Click(choice->index);
        else if (choice->array == QLatin1String("MenuCompta"))
            MenuCompta_Click(choice->index);
        else
            MenuClick(choice->array, choice->index);
    }
}

} // namespace kvb
