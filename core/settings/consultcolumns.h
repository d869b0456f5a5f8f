// The amount columns of the consultation windows (a single "Montant", or "Débit" and "Crédit"):
// the office's choice, parameter 41, as read at the opening of the database; the windows' switch
// changes it for every window of this run only, never the parameter shared by the workstations.
#pragma once

namespace kvb {

bool ConsultDebitCredit();
void SetConsultDebitCredit(bool debitCredit);

} // namespace kvb
