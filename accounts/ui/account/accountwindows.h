// The account windows of the open year: window 0 for the general accounts and window i for entry i
// of the class table, made hidden when a year is opened and kept until the next opening.
#pragma once

#include <QString>
#include <vector>

class QMdiArea;

namespace kvb {

class FCpt;

// aFCpt: entry 0 the general accounts, entry i the window of class entry i.
std::vector<FCpt*>& aFCpt();

// MDIMain.AllFCptLoad: the windows made again in area for the class table, which it reloads.
void AllFCptLoad(QMdiArea* area);
// The main window's MDI area given to AllFCptLoad, where the consultation windows open; nullptr
// before the first opening and once that area is gone.
QMdiArea* AccountWindowsArea();
// The windows of the previous year are unloaded and forgotten.
void UnloadAllFCpt();

// Window i + 1 made again on class entry i + 1 when it shows another class.
void InitFCptClasse(int i);

// Shows window i with its list on the first account, when it is not visible yet.
void ShowFCpt(int i);

// OpenFicheCpt: shows account num in its window, on tab (FCpt numbering), with its entry noecr
// when above 0. The index of the window used, or -1 when nothing was shown (no such account, a
// right refused, a class without window).
int OpenFicheCpt(qint32 num, qint32 noecr, int tab, bool refresh, bool selection);

// The account list opens account num (its tick box enabled) in a class window that pages through
// the workstation's listed accounts of that class only, until the user closes it.
int OpenFicheCptFromList(qint32 num, int tab);
// gFicheCptTaxe: the account window that last started a new fee note. The fee window refreshes its
// fee notes and entries after each save; the window is forgotten when the user closes it.
void SetFeeNoteRequester(FCpt* window);
void RefreshFeeNoteRequester();

// True while a class window shows the listed accounts in place of its whole class.
bool OpenedFromList();
// The window closed by the user leaves the listed accounts: its next opening rebuilds it on its
// whole class.
void LeaveOpenedFromList(FCpt& window);

} // namespace kvb
