// The accounts' passage to euros: every account and journal's franc balance closed by an entry in
// journal 81 and reopened in euros by an entry in journal 82, the difference of the euro entry on
// the rounding account 668800; the oppositions and the reconciliation work lines converted.
#pragma once

#include <QString>

namespace kvb {

class ScopedProgress;

// The first day of the month after day ("DD/MM/YYYY"); a first of January stays.
QString EuroSwitchOverDay(const QString& day);

// Journals 81 and 82 and accounts 668800 and 58000000 made when missing, then the closing entry
// lastEntry + 1 and the reopening entry lastEntry + 2 dated day, with the currency flag of every
// line (1 before, 2 closing, 3 reopening). The totals of the accounts written follow each line.
void ConvertAccountsToEuro(ScopedProgress& progress, qint32 lastEntry, const QString& day);

// The reconciliation work lines: each piece's lines converted, the first taking the difference so
// that they add up to the piece's converted total.
void ConvertRbqToEuro();

} // namespace kvb
