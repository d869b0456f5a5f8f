// The rent menu's direct-debit runs for one month ("MM/YYYY"): GenereFichierSepa (the tenants paying
// by SEPA direct debit: list, request file, XML files archived and placed on the desktop, history)
// and PrintListePrelev (the plain list of the tenants paying by ordinary direct debit).
#pragma once

#include "rents/sepa/debitrows.h"

#include <QString>
#include <vector>

namespace kvb {

void GenereFichierSepa(const QString& period);
void PrintListePrelev(const QString& period);

// The request "PAIN_KVB.txt" of a run, written in one pass over the file: a section
// "TRANSACTION<n>" per row, then "GRPHDR" (GRPMAX of the program's ini, default 10). Sections of an
// earlier run that never reached the conversion stay; NTRANSACTION says how many count.
void WritePainRequest(const QString& path, const std::vector<DebitRow>& rows, const QString& period, const DebitCreditor& creditor);

// The period typed in the rent menu's question: an entry longer than 7 characters loses its first
// three (a full date gives its month and year); "" starts nothing.
QString DebitPeriodOfEntry(const QString& entry);

} // namespace kvb
