// The rent menu's direct-debit runs for one month ("MM/YYYY"): GenereFichierSepa (the tenants paying
// by SEPA direct debit: list, request file, XML files archived and placed on the desktop, history)
// and PrintListePrelev (the plain list of the tenants paying by ordinary direct debit).
#pragma once

#include <QString>

namespace kvb {

void GenereFichierSepa(const QString& period);
void PrintListePrelev(const QString& period);

// The period typed in the rent menu's question: an entry longer than 7 characters loses its first
// three (a full date gives its month and year); "" starts nothing.
QString DebitPeriodOfEntry(const QString& entry);

} // namespace kvb
