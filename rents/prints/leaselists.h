// The one-line-per-lease lists of rent or farm leases, grouped by tenant or by owner: the plain
// lists, the tenants owing money on their calls, the deposits to refund, and the farm lists by
// owner with or without collection.
#pragma once

#include "rents/engine/callpayments.h"

#include <QDate>
#include <QString>

#include <optional>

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

// Which of the query's leases a list prints, and what each owes on the due items: TOTECH beyond
// the tenant's balance, the receipts under cashing delay taken off it since TOTECH already counts them.
// Those receipts are read once, when the filter is made, for the check that something matches and
// for the pages alike.
class LeaseListFilter {
public:
    explicit LeaseListFilter(const LeaseListQuery& query);

    bool Shown(const platform::db::Recordset& rs) const;
    double Owed(const platform::db::Recordset& rs) const;
    // Whether some lease of the query is printed, read from where the recordset stands.
    bool AnyShown(platform::db::Recordset& rs) const;

private:
    std::optional<DueBeyondBalance> due_;
};

// The list's pages written into the open job, with the progress window; false when stopped.
bool DrawLeaseList(int kind, int list, const LeaseListQuery& query, const LeaseListFilter& filter);

// PrintListeBaux: the list after the print dialog (the deposit list asks its limit date first);
// "Aucun bail ne correspond à ce(s) critère(s)" when nothing matches; a stopped run is not output.
void PrintListeBaux(int kind, int list, bool taxedOnly);

} // namespace kvb
