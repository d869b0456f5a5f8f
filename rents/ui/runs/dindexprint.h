// The print of the leases to index as the indexation dialog lists them.
#pragma once

#include <QString>

class QTableWidget;

namespace kvb {

// The print dialog titled title, then one block of three lines per listed lease: its number, its
// tenant and owner accounts, and the list's duration, call, revision, quarter and index cells.
void PrintLeasesToIndex(const QTableWidget& grid, const QString& title);

} // namespace kvb
