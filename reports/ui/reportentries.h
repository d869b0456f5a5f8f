// The balance and general ledger as the menus, the account windows and the closings start them:
// interactively (the account selection, then the print dialog or the export) or silently (the
// selection preset from the caller's values, the pages appended to the caller's job).
#pragma once

#include <QString>

namespace kvb {

// kind 1 "Plan de comptes", 2 "Balance", 4 "Liste des oppositions"; the aged balance (3) and its
// deposit-office presets (23, 24, for the class given) go to the routine installed for them.
// accountType in and out (1 general accounts, n class n - 1). Silent: the account type, the month
// of "Limité à fin" (0 no limit), dates replacing the selection's when not empty. False only when
// the user stopped it.
bool PrintBalance(int kind, int& accountType, bool interactive, int silentType = 0, int silentMonth = 0,
                  const QString& silentFrom = QString(), const QString& silentTo = QString(),
                  const QString& classe = QString());

// Silent: the account type, the month of "Uniquement le mois de " (0 no limit), one account per
// page, dates replacing the selection's when not empty.
bool PrintGrandLivre(int& accountType, bool interactive, int silentType = 0, int silentMonth = 0,
                     bool silentOnePerPage = false, const QString& silentFrom = QString(),
                     const QString& silentTo = QString());

// Installs the class prints of the account windows (start-up and tests).
void InstallReportWindows();

} // namespace kvb
