// The amount columns of the consultation windows (a single "Montant", or "Débit" and "Crédit"):
// the office's choice, parameter 41, as read at the opening of the database.
#pragma once

namespace kvb {

bool ConsultDebitCredit();
// For every window of this run only.
void SetConsultDebitCredit(bool debitCredit);
// The "D/C" switch of the journal and history windows: the choice of the database, which every
// user and every workstation reads, and of this run.
void KeepConsultDebitCredit(bool debitCredit);

} // namespace kvb
