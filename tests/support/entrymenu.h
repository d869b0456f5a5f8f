// The main menu's "Saisie des écritures..." item, enabled for the time of a test as a year open
// to entry has it: the windows that offer to create or change records only where entries are
// allowed read it.
#pragma once

#include "core/ui/forms/menus/menubar.h"
#include "platform/ui/controls/menuarray.h"

#include <QAction>

namespace kvbtest {

class EntryMenu {
public:
    explicit EntryMenu(bool enabled = true)
    {
        menu_.Add(1, &item_);
        Set(enabled);
    }
    ~EntryMenu() { Set(false); }
    EntryMenu(const EntryMenu&) = delete;
    EntryMenu& operator=(const EntryMenu&) = delete;

    void Set(bool enabled) { kvb::SetMenuProp("Enabled", &menu_, 1, enabled); }

private:
    QAction item_;
    platform::ui::MenuArray menu_{QStringLiteral("MenuCompta")};
};

} // namespace kvbtest
