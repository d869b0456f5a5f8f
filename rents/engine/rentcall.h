// The rent call of a lease: the lines a tenant owes for the period of a call date (rent, tax,
// CRL, charges, other charges, deposit, complements, the tenant's share of fees), written into
// APPELS, with the lease's call date and other-charges detail brought up to date.
#pragma once

#include <QString>

namespace kvb {

// The call modes.
constexpr int CallNewLines = -1; // lines numbered from 1, DTAPPEL set
constexpr int CallAppend = 0;    // lines added after the existing ones, DTAPPEL untouched

// CalculAppelsBail: writes the call of the period that callDate ("DD/MM/YYYY") designates for the
// lease, in one transaction. Any mode but CallAppend sets DTAPPEL to callDate and cuts prorated
// amounts to the period's bounds. Nothing happens for a lease that is missing, has no lot or a
// missing first lot, for a call date that is not a date, or for a periodicity without months
// (which is logged with the lease's number).
void CalculAppelsBail(const QString& callDate, qint32 leaseNum, int mode);

} // namespace kvb
