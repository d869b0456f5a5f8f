// The "Statistique par notaire" or "Statistique par clerc": per person of the office, then the
// notes without reference, then everybody, a table of the fee templates with their new and
// modified notes and their sums by emolument group; on request a pie chart per person and the
// negotiation emoluments per person.
#pragma once

#include <QString>

namespace kvb {

// Dates as typed ("dd/mm/yyyy"); an empty start is the first of January of the accounting year,
// an empty end leaves the period open. Nothing is printed without fee notes or when the dialog is
// cancelled.
void PrintStatNotaire(const QString& startText, const QString& endText, bool withCharts, bool extractNegotiation,
                      bool byNotary);

} // namespace kvb
