// A balance or a general ledger from its criteria to its output: the access check, then either
// the print dialog, the job and its dispatch (interactive), the export file "EXPORT.XLS" on the
// desktop, or pages appended to the job the caller holds open (silent).
#pragma once

#include "reports/selection/reportcriteria.h"

namespace kvb {

enum class ReportOutput { Silent, Print, Export };

// False only when the user stopped the preparation.
bool RunBalanceReport(int kind, const ReportCriteria& criteria, ReportOutput output);
bool RunGrandLivreReport(const ReportCriteria& criteria, ReportOutput output);

// The access check of the general accounts and of the classes whose collective account begins
// with rootPrefix ("46" for the balances, "461" for the ledger): VerifDroitAcces of function 2.
bool ReportAccessAllowed(int accountType, const QString& rootPrefix);

} // namespace kvb
