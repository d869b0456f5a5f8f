// The letters' menu commands: the "Courriers" menu of the letters window (new, open, the template
// submenus, save as, print, mailings, delete, the office's header and footer, quit),
// "Utilitaires" ▸ "Traitement des courriers..." and "Impressions" ▸ "Editions en série...". They
// also install the letter starter into the account windows' "Courrier" and the account list's
// "Courrier en série".
#pragma once

#include "core/commands/menucommands.h"

#include <functional>

class QMdiArea;
class QMenu;

namespace platform::ui {
class MenuArray;
}

namespace kvb {

class FCourrier;

namespace letters {

// What the letters window borrows of the main window: its menu arrays (the template submenus), the
// Qt menu of an array (the "Courriers" menu dropped from the window), and its MDI area. Each may
// answer nullptr (tests, or before the main window exists).
struct LetterMenuHost {
    std::function<platform::ui::MenuArray*(const QString& array)> menu;
    std::function<QMenu*(const QString& array)> menuWidget;
    std::function<QMdiArea*()> area;
};

void RegisterMenuCommands(MenuCommands& commands, LetterMenuHost host);
const LetterMenuHost& LetterMenus();

// The letters window, loaded (in the main window's area) when it is not.
FCourrier& LoadFCourrier();
// Loaded, shown and focused.
FCourrier& ShowFCourrier();
// "Editions en série...": the batch prints window, after the warning of fee lines waiting to be
// carried into the accounts.
void ShowFSelMan();

} // namespace letters
} // namespace kvb
