// The amount columns of the consultation windows (a single "Montant", or "Débit" and "Crédit"):
// the office's choice, parameter 41, as read at the opening of the database.
#pragma once

namespace kvb {

bool ConsultDebitCredit();
// The switch of a window that changes the columns for every window of this run only.
void SetConsultDebitCredit(bool debitCredit);
// The switch of a window that changes the office's choice: parameter 41 written, for every window
// and workstation, and this run's columns with it.
void SaveConsultDebitCredit(bool debitCredit);

} // namespace kvb
