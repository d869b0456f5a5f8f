// The month's row of the levy payments (IFU_VRT): what the month's levies owe, in whole units,
// and what the books show on the compulsory-levy account.
#pragma once

#include <QString>

namespace kvb {

// UpdateIfuMonthTotals: for a date "DD/MM/YYYY" of the accounting year (parameter 2), the
// IFU_VRT row of its month (DATE the first day, added when missing) gets MT, the month's
// IFU_IMPOT levies of existing parties (each social component and the compulsory total rounded
// to units apart, reversals lowering the social components; at least 1 when a compulsory levy
// is owed), and IFU_PREL1 / IFU_PREL2, the month's lines of those types on the account of
// parameter 379 (0 without it). A date of another year, or not a date, changes nothing. A
// database whose IFU_VRT has no IFU_PREL fields yet gets MT alone.
void UpdateIfuMonthTotals(const QString& date);

// GetIfuLevyToPay: for a period "MM/YYYY", the month's amount due (recomputed first) when no line
// of the compulsory-levy account pays it yet, else 0. A payment of March 2024 is a line whose
// label holds "2777/202403/", or both "2777" and "0324"; one such line of amount 0 also counts.
double GetIfuLevyToPay(const QString& period);

} // namespace kvb
