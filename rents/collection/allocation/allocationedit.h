// The hand editing of the allocation grid (EditOpen3 / EditClose3 without the window): which
// cells open, how long their text may be, and the check that writes a cell's new value into its
// line: a label, an amount ("*" for as much as the line takes, a formula in "Appel", no more
// than the line still owes), a due code (rents: its family, the month of the current or next rent
// period with "*" or "**"; farm leases: a letter and "MM/YYYY"), a lease of the tenant.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

#include <functional>
#include <vector>

namespace kvb::rents {

// The grid's editable columns; "Déjà reçu" and "Solde" are never edited.
enum class AllocationColumn { Bail = 0, Code = 1, Lib = 2, CeRecu = 3, Appel = 4 };

// A cell opens when its column is 0 to 4, a lease number only on a line of origin "3", a code only
// while nothing was received on the line.
bool AllocationCellEditable(const AllocationLine& line, int col);
// The longest text of a column's editor.
int AllocationCellLength(int col);

// A lease the tenant's lines may take.
struct TenantLease {
    QString noBail;
    qint32 key = 0;
};

struct CellEditHost {
    double unallocated = 0;         // lSoldeImput, the receipt not allocated yet
    std::vector<TenantLease> leases;
    QString accountingDate;         // "DD/MM/YYYY", the formulas' date
    // "Nature de la somme" for a rent line's lease: the code chosen, "" when given up.
    std::function<QString(qint32 leaseKey)> askNature;
};

// The check's answer: ok, or refused with the message to show ("" for a silent refusal).
struct CellCheck {
    bool ok = true;
    QString mes;
};

// Checks text for cell (row, col) and, when accepted, writes it into the line; the amounts also
// rebuild the line's prefix (the caller recomputes the totals).
CellCheck CheckAllocationCell(AllocationGrid& grid, std::size_t row, int col, QString text, const CellEditHost& host);

// A farm-lease due code: "F", "TVA", "DB", "T", "H" or "A" then "MM/YYYY" (month 01-12, year
// 1999 or later).
bool IsFarmDueCode(const QString& code);

// The months ("MM") of the rent periods that start at the lease's DTAPPEL and DTNEXTAPPEL, ""
// where there is none.
void LeasePeriodMonths(qint32 leaseKey, QString& current, QString& next);

} // namespace kvb::rents
