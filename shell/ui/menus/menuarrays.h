// The main window's menus built from the menu table: one Qt menu per top-level item and per
// sub-menu, and one control array per menu, so that the shell reaches every entry by its array's
// name and index ("MenuCompta", 1).
#pragma once

#include "platform/ui/controls/menuarray.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;

namespace kvb {

class MenuArrays {
public:
    // Called with the array's name and the item's index when an entry is chosen, and with the
    // index of the top-level item when its menu is about to open.
    using ClickHandler = std::function<void(const QString& array, int index)>;
    using OpenHandler = std::function<void(int index)>;

    // Puts every menu of the table on the window's menu bar, the hidden ones included, and the
    // help menu's document slots (hidden until the index of documents fills them).
    MenuArrays(QMainWindow& window, ClickHandler onClick, OpenHandler onOpen);
    MenuArrays(const MenuArrays&) = delete;
    MenuArrays& operator=(const MenuArrays&) = delete;
    ~MenuArrays();

    // nullptr for a name that is no menu array.
    platform::ui::MenuArray* Array(const QString& name) const;
    // The Qt menu that holds the array's entries; nullptr for an unknown name.
    QMenu* Menu(const QString& array) const;
    // The array whose entries the menu holds; "" for a menu that is none of them.
    QString ArrayOf(const QMenu& menu) const;
    // The array whose menu the entry opens; "" when it opens none.
    QString SubMenuOf(const QString& array, int index) const;
    // Every array, by name.
    const std::map<QString, std::unique_ptr<platform::ui::MenuArray>>& Arrays() const { return arrays_; }

private:
    platform::ui::MenuArray& array(const QString& name);
    QMenu& addSubMenu(QMenu& parent, const QString& array, int index, const QString& subArray);
    void addHelpSlots();
    void watch(QMenu& menu);
    void dispatch(const QAction* item) const;

    std::map<QString, std::unique_ptr<platform::ui::MenuArray>> arrays_;
    std::map<QString, QMenu*> menus_;
    ClickHandler onClick_;
};

} // namespace kvb
