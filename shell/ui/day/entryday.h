// "Saisie des écritures..." (F4) and "Saisie d'avance...": opening the entry window, which on the
// main post is also the moment the accounting day changes. Lock record 2 is held from before the
// date dialogue until it ends and freed on every path.
#pragma once

#include <QString>
#include <functional>

class QMdiArea;

namespace kvb {

class FSaisie;

// What the opening needs of the main window.
struct EntryDayHost {
    QMdiArea* area = nullptr;
    // The main window's one-second timer run once, so that captions follow the new day.
    std::function<void()> runTimer1;
    // An accounting-menu entry (12: the bank reconciliation).
    std::function<void(int index)> menuCompta;
    std::function<QString()> mainCaption;
    // The caption of the accounting menu's entry, for the titles of its questions.
    std::function<QString(int index)> itemCaption;
    // The caption of a print menu's entry, which a reminder names.
    std::function<QString(int index)> printItemCaption;
    // The automatic-entry menu follows the mode: its entries are for normal entry.
    std::function<void(bool advanceMode)> setAutomaticEntryMenu;
    // The accounts list window is open (advance entry is refused then).
    std::function<bool()> accountsListOpen;
    // The date dialogue asked for the monthly backup: the program quits to make it.
    std::function<void()> quitForMonthlyBackup;
    // Run once the new entry window is shown (the entry's own start: payroll, reminders).
    std::function<void(FSaisie& window, bool advanceMode)> started;
};

// index 1 normal entry, 2 advance entry.
void OpenEntryDay(int index, const EntryDayHost& host);

} // namespace kvb
