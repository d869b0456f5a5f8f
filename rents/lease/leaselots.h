// The lots grid of a lease: what a line shows of its lot (number, place in its building, type),
// the rule that all lots of a lease belong to its owner, and the tenant's address taken from the
// first lot's building.
#pragma once

#include <QString>

namespace kvb {

struct LeaseLotLine {
    qint32 num = 0; // 0: an empty line
    QString noLot;
    QString place;
    QString type;
};

// SetLot: the line of lot for a lease of owner (0: no owner yet). False, the line emptied, when
// the lot or its building is missing or the lot has another owner; the message is given for the
// other owner only.
bool ResolveLeaseLot(qint32 lot, qint32 owner, LeaseLotLine& line, QString& message);

// The place of a lot: building number and street, " - ", its entrance, building, level and door,
// " - ", postcode and town.
QString LeaseLotPlace(qint32 lot);

// The tenant account has a postal address.
bool TenantHasAddress(qint32 tenant);

// AdrLocSet: the tenant account takes the address of the building of the lot, under the posting
// lock; nothing when the account, the lot or the building is missing.
void CopyLotAddressToTenant(qint32 tenant, qint32 lot);

} // namespace kvb
