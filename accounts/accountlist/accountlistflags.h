// What the other windows know of the account list: whether it is loaded, whether an action
// started from it runs, and the entry points the list offers them (GetElem, SupprimeElem,
// IsSelected, Pointe, FinMailing) once its window installs them. The actions that belong to
// other features (consignation, settlements, letters in series) are reached through routines
// those features install; an action whose routine is missing is not offered.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

// gListeOuverte: true while the list window is loaded.
bool ListeOuverte();
void SetListeOuverte(bool open);
// gListeAction: true while an action started from the list runs.
bool ListeAction();
void SetListeAction(bool running);

struct AccountListEntryPoints {
    std::function<qint32()> GetElem;
    std::function<void()> SupprimeElem;
    std::function<bool(qint32 num)> IsSelected;
    std::function<void(bool giveFocus, qint32 num)> Pointe;
    std::function<void()> FinMailing;
    // Hides the list while an automatic-entry dialog works on its accounts, shows it again after.
    std::function<void(bool shown)> ShowList;
};
// Installed by the list window while it is loaded, empty otherwise.
AccountListEntryPoints& AccountListWindow();

struct AccountListActionRoutines {
    // Codes 1 to 3 ("Consigner", "Solder par pertes/profits", "Solder par un chèque"): run on the
    // ticked accounts through GetElem and SupprimeElem, from the entry window.
    std::function<void(int code)> EntryAction;
    // Whether EntryAction can carry out a code now (the dialog it opens is in the program).
    std::function<bool(int code)> EntryActionOffered;
    // Code 4 ("Courrier en série"): the ticked accounts, each a tab then " " + NUM.
    std::function<void(const QString& accounts)> LettersInSeries;
    // The entry window types in advance: the list, whose actions post at the accounting date, is
    // not opened meanwhile.
    std::function<bool()> AdvanceEntryOpen;
};
AccountListActionRoutines& AccountListActions();

} // namespace kvb
