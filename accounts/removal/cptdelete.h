// The delete of an account from its window: why it is refused, and the delete with its audit row.
// A refused account and its links stay untouched.
#pragma once

#include <QString>

namespace kvb {

struct CptDeleteRefusal {
    QString message; // "" when the account may be deleted
    int style = 0;   // the message box style (its icon)
    QString title;   // "" for the delete button's caption
};

// The refusal for account num; rentWindow for the rent and farm-lease window. Any line of the
// account in the year refuses the delete, whatever period the window shows.
CptDeleteRefusal CptDeleteRefused(qint32 num, bool rentWindow);

// Deletes account num with its parties (and, in the rent window, its co-owners) and writes the
// audit row "Compte supprimée".
void DeleteCpt(qint32 num, bool rentWindow);

} // namespace kvb
