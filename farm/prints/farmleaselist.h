// The lists of farm leases, one line a lease grouped by its first party: 1 by tenant, 2 by owner
// (all), 3 by owner with collection, 4 by owner without; only the leases subject to VAT when
// asked. Each line: the first party (once a group on a page), the other, the number, start and end
// dates, "Sans encaiss./rel." for a lease not collected.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

namespace kvb::farm {

struct FarmLeaseListRow {
    QString firstParty;
    QString secondParty;
    QString noBail;
    QDate start;
    QDate end;
    bool collected = false;
};

struct FarmLeaseListTitle {
    QString title;
    QString subtitle;
};

// The title and subtitle of a list (1 to 4).
FarmLeaseListTitle FarmLeaseListTitles(int list, bool vatOnly);

// The leases of a list in the order of the first party's name, then the lease number.
std::vector<FarmLeaseListRow> FarmLeaseListRows(int list, bool vatOnly);

// The list printed, the print dialog asked first; "Aucun bail ne correspond à ce(s) critère(s)"
// when it holds no lease. Lists other than 1 to 4 print nothing.
void PrintFarmLeaseList(int list, bool vatOnly);

} // namespace kvb::farm
