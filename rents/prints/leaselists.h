// The one-line-per-lease lists of rent or farm leases, grouped by tenant or by owner: the plain
// lists, the tenants owing money on their calls, the deposits to refund, and the farm lists by
// owner with or without collection.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// What a list prints: its title, subtitle and query (tax filter and order included); the due items
// keep, of the query's leases, those owing something beyond their tenant's balance.
struct LeaseListQuery {
    QString title;
    QString subtitle;
    QString sql;
    bool owingOnly = false;
};

// kind 1: rent leases (list 1 by tenant, 2 by owner, 3 due items by tenant, 4 deposits to refund
// up to limit); any other kind: farm leases (1 by tenant, 2 by owner, 3 with collection, 4 without).
LeaseListQuery LeaseListFor(int kind, int list, bool taxedOnly, const QDate& limit = {});

// The limit offered for the deposits to refund: two months before the working date, then 15 days on.
QDate DepositLimitOffered(const QDate& workDate);

// The deposit text, followed by " DISPO" when the owner's balance covers the deposit.
QString DepositText(const QString& caution, double ownerBalance);

// The list's pages written into the open job, with the progress window; false when stopped.
bool DrawLeaseList(int kind, int list, const LeaseListQuery& query);

// PrintListeBaux: the list after the print dialog (the deposit list asks its limit date first);
// "Aucun bail ne correspond à ce(s) critère(s)" when nothing matches; a stopped run is not output.
void PrintListeBaux(int kind, int list, bool taxedOnly);

} // namespace kvb
