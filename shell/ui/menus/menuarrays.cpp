/*
 * Builds the window's Qt menus from the menu table and reports a chosen entry to one click handler
 * as an array name and an index. The constructor works in a fixed order: top-level menus, then the
 * table's entries with their sub-menus, then the help slots, since each step looks up menus made
 * before it. Two maps carry the state: arrays_ leads from a name and index to an action, menus_
 * from a name to the Qt menu. A click travels from the menu's signal through watch to dispatch,
 * while a Ctrl+function key calls the handler directly.
 */
#include "shell/ui/menus/menuarrays.h"

#include "shell/menus/menutable.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace kvb {

namespace {

const QString menuarraysBar = QStringLiteral("MenuBar");
const QString menuarraysHelp = QStringLiteral("menuHelp");

// The highest menuHelp item a "***" line of the index of documents may use.
constexpr int menuarraysLastHelpSlot = 100;

// Null marks a plain entry; a link makes the constructor build a sub-menu in its place.
const SubMenuLink* menuarraysLinkOf(const char* array, int index)
{
    for (const SubMenuLink& link : SubMenuLinks()) {
        if (qstrcmp(link.array, array) == 0 && link.index == index)
            return &link;
    }
    return nullptr;
}

// Ctrl with a function key: a shortcut the main window answers itself. A bare function key and
// Ctrl+Q are answered by the poll of the keys, and the edition keys by the text boxes.
bool menuarraysWindowShortcut(const char* shortcut)
{
    // "Ctrl+F4" passes; "F4" fails for want of the modifier, "Ctrl+Q" because Q lies below Key_F1,
    // and "Ctrl+Shift+F4" because the modifiers must equal Ctrl exactly.
    const QKeySequence key(QString::fromLatin1(shortcut));
    const QKeyCombination combination = key[0];
    return key.count() == 1 && combination.keyboardModifiers() == Qt::ControlModifier && combination.key() >= Qt::Key_F1
        && combination.key() <= Qt::Key_F35;
}

} // namespace

MenuArrays::MenuArrays(QMainWindow& window, ClickHandler onClick, OpenHandler onOpen) : onClick_(std::move(onClick))
{
    platform::ui::MenuArray& bar = array(menuarraysBar);
    for (const MenuHead& head : MenuHeads()) {
        auto* menu = new QMenu(QString::fromUtf8(head.caption), &window);
        window.menuBar()->addMenu(menu);
        bar.Add(head.index, menu->menuAction());
        menu->menuAction()->setVisible(head.visible);
        menus_[QString::fromUtf8(head.array)] = menu;
        watch(*menu);
        const int index = head.index;
        QObject::connect(menu, &QMenu::aboutToShow, menu, [onOpen, index] { onOpen(index); });
    }

    for (const MenuEntry& entry : MenuEntries()) {
        const QString name = QString::fromUtf8(entry.array);
        QMenu* parent = menus_.at(name); // a sub-menu's holder comes before its entries
        const QString caption = QString::fromUtf8(entry.caption);
        QAction* item = nullptr;
        // Both branches leave the action registered under entry.index, which SetCaption below
        // relies on; addSubMenu does its own Add.
        if (const SubMenuLink* link = menuarraysLinkOf(entry.array, entry.index)) {
            item = addSubMenu(*parent, name, entry.index, QString::fromUtf8(link->subArray)).menuAction();
        } else {
            item = new QAction(parent);
            parent->addAction(item);
            array(name).Add(entry.index, item);
        }
        array(name).SetCaption(entry.index, caption);
        item->setVisible(entry.visible);
        if (entry.shortcut != nullptr) {
            item->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // With this context Qt answers the key only while the owning widget has the focus, so
            // the entry can show its key without competing with the window's QShortcut for it.
            item->setShortcutContext(Qt::WidgetShortcut);
            if (menuarraysWindowShortcut(entry.shortcut)) {
                auto* key = new QShortcut(item->shortcut(), &window);
                QObject::connect(key, &QShortcut::activated, item, [this, item, name, index = entry.index] {
                    // A QShortcut knows nothing of the action's state, so a disabled or hidden
                    // entry has to be refused here.
                    if (item->isEnabled() && item->isVisible())
                        onClick_(name, index);
                });
            }
        }
    }
    // Comes last: it needs the help menu to exist, and it must see which indexes the table has
    // already taken.
    addHelpSlots();
}

MenuArrays::~MenuArrays() = default;

// A plain lookup that never creates an array, unlike the private array().
platform::ui::MenuArray* MenuArrays::Array(const QString& name) const
{
    const auto found = arrays_.find(name);
    return found == arrays_.end() ? nullptr : found->second.get();
}

QMenu* MenuArrays::Menu(const QString& array) const
{
    const auto found = menus_.find(array);
    return found == menus_.end() ? nullptr : found->second;
}

QString MenuArrays::ArrayOf(const QMenu& menu) const
{
    for (const auto& [name, held] : menus_) {
        if (held == &menu)
            return name;
    }
    return QString();
}

QString MenuArrays::SubMenuOf(const QString& array, int index) const
{
    const platform::ui::MenuArray* items = Array(array);
    if (items == nullptr || !items->Exists(index))
        return QString();
    const QMenu* opened = (*items)[index].menu();
    return opened == nullptr ? QString() : ArrayOf(*opened);
}

platform::ui::MenuArray& MenuArrays::array(const QString& name)
{
    // The map holds pointers, so a reference returned earlier stays valid when later names are
    // inserted; addHelpSlots keeps helpItems across such insertions.
    std::unique_ptr<platform::ui::MenuArray>& slot = arrays_[name];
    if (!slot)
        slot = std::make_unique<platform::ui::MenuArray>(name);
    return *slot;
}

QMenu& MenuArrays::addSubMenu(QMenu& parent, const QString& array, int index, const QString& subArray)
{
    auto* sub = new QMenu(&parent);
    parent.addMenu(sub);
    // The parameter hides the method of the same name, hence this->.
    this->array(array).Add(index, sub->menuAction());
    menus_[subArray] = sub;
    watch(*sub);
    return *sub;
}

// The document groups of the help menu with their sub-menus, and the free items between the
// headings: all hidden, made before the index of documents is read.
void MenuArrays::addHelpSlots()
{
    QMenu& help = *menus_.at(menuarraysHelp);
    platform::ui::MenuArray& helpItems = array(menuarraysHelp);
    for (int group = 1; group <= HelpGroupCount; ++group) {
        const QString name = HelpGroupArray(group);
        QMenu& sub = addSubMenu(help, menuarraysHelp, HelpGroupHeading(group), name);
        sub.menuAction()->setVisible(false);
        auto* first = new QAction(&sub);
        first->setVisible(false);
        sub.addAction(first);
        platform::ui::MenuArray& items = array(name);
        items.Add(0, first);
        for (int position = 1; position <= HelpGroupLastItem; ++position)
            items.Load(position);
    }
    for (int slot = HelpGroupHeading(0) + 1; slot <= menuarraysLastHelpSlot; ++slot) {
        // Headings and table entries already in this range keep their items; only the gaps are
        // loaded.
        if (!helpItems.Exists(slot))
            helpItems.Load(slot).setVisible(false);
    }
}

// An entry chosen in a sub-menu is reported by every menu above it: only the menu that holds the
// entry passes it on.
void MenuArrays::watch(QMenu& menu)
{
    QObject::connect(&menu, &QMenu::triggered, &menu, [this, &menu](QAction* item) {
        // Without this test an entry one level down would run its command twice, once for its own
        // menu and once for the parent.
        if (menu.actions().contains(item))
            dispatch(item);
    });
}

// Finds the name and index by comparing action addresses; an action held by no array is ignored.
// The return directly after the handler matters, because a command may load or unload items and
// the loops must not go on over changed arrays.
void MenuArrays::dispatch(const QAction* item) const
{
    for (const auto& [name, items] : arrays_) {
        for (int index : items->Indices()) {
            if (&(*items)[index] == item) {
                onClick_(name, index);
                return;
            }
        }
    }
}

} // namespace kvb
