// The advances a farm tenant may pay on one of its leases, offered by the collection grid's
// "Ligne..." menu: for each lease an advance on the rent and one on the land taxes of the
// invoicing year, each carried as the grid line it adds.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

#include <QStringList>

#include <vector>

namespace kvb::rents {

struct FarmAdvance {
    QString caption; // "ACOMPTE FERMAGE 2026 - Bail n°00003 DUPONT JEAN"
    QString tag;     // the line: NOBAIL, code "A" + MM/YYYY, label, "Ce reçu", TAB-separated
    bool firstOfLease = false;
};

// The advances of the tenant's leases in list order (a lease not found is skipped). The year is
// the accounting year, the next one when the invoicing months run over the end of the year; the
// code's month is the accounting month, the one before when it is the last invoicing month.
std::vector<FarmAdvance> FarmAdvanceEntries(const QStringList& leaseNumbers, const QString& accountingDate,
                                            const QString& unallocated);

// The added line an advance's tag stands for (origin "3", lease key to be found).
AllocationLine FarmAdvanceLine(const QString& tag);

} // namespace kvb::rents
