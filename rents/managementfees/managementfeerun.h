// "Calcul des honoraires de gestion": the lines posted since the last run whose label carries a
// fee code ("H*", "L*"… as parameter 98 lists them with their rates) are summed per account and
// rate, and each sum becomes a management-fee invoice, to be posted by "Report des taxes".
#pragma once

#include <QString>

namespace kvb {

// The rate of a two-character fee code in parameter 98's text (upper-cased): the number written
// right after the code's first occurrence; 0 when the code is not there.
double ManagementFeeCodeRate(const QString& codes, const QString& code);

// The VAT-collected account the run invoices on: parameter 35 as it is when it has six
// characters, else completed to seven characters and ended by "1" in an odd accounting month
// (unless parameter 51 is 2), "0" otherwise.
QString ManagementFeeVatAccount();

enum class ManagementFeeOutcome { Nothing = 0, Invoiced = 1, Stopped = 255 };

// CalculHonoGestion: the invoices and the last entry number scanned (parameter 99) written as one
// whole; Stopped (nothing written) when the user pressed "Annuler" during the search.
ManagementFeeOutcome CalculHonoGestion();

} // namespace kvb
