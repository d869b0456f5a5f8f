// The receipts of a tenant still waiting for their cashing delay (RECUDELAI, joined to the
// tenant's lines by piece): what the tenant's window shows beside its balance, and what the rent
// letters, the lease's call lines and the unpaid rents take off the tenant's balance.
#pragma once

#include "platform/db/files/database.h"

#include <QHash>

namespace kvb {

// The receipts in the other currency at the counter-value rate, then the others, each sum rounded to
// the amount format; 0 when there is none. Each of the tenant's lines counts once, however many
// receipts under delay carry its piece (receipts still to print all carry "R").
double TenantReceiptsOnDelay(platform::db::Database db, qint32 num);
// The same for every tenant with a receipt under delay, by account NUM, in one grouped query.
QHash<qint32, double> AllTenantsReceiptsOnDelay(platform::db::Database db);
// The tenant's balance, CREDIT - DEBIT rounded, less its receipts under delay, rounded to the amount
// format: a credit when positive. The lease's call lines, the rent letters and the lists of what
// leases owe all take the balance this way.
double BalanceLessReceiptsOnDelay(double credit, double debit, double onDelay);

} // namespace kvb
