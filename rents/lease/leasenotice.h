// The tenant's notice and departure as the lease letters record them: the notice date and
// duration offered from the departure date, the departure date a notice gives, the notice
// duration kept on the lease, the first lot's yearly rent brought up to the latest index, and the
// tenant's new address written on the account.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The notice date (departure date less the duration in months) and the duration offered; both
// empty when the departure date is not a date, the duration empty for 0.
struct NoticeOffer {
    QString noticeDate;
    QString months;
};
NoticeOffer OfferedNotice(const QString& departureDate, int dureePreavis);

// The departure date a notice given at noticeDate gives after months; "" when not a date.
QString DepartureOfNotice(const QString& noticeDate, int months);

// DUREEPREAVIS of the lease, written at once.
void WriteNoticeMonths(qint32 lease, int months);

// The first lot's yearly rent brought up to date: with the value of the lease's index quarter
// for its index kind, when not 0, and the latest row of the indices, the periodic rent plus the
// increase per period, times latest ÷ quarter value, rounded as rents are; the lot's LOYER takes
// it times the periods a year. False, nothing written, without lot or quarter value.
bool UpdateFirstLotRent(platform::db::Database indices, qint32 firstLot, double rent, double augmentation,
                        const QString& quarter, int indexKind, int periodicite);

// The address a departing tenant leaves (JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2,
// JFC_CODPOST, JFC_VILLE).
struct TenantAddressFields {
    QString nom, adresse, comp1, comp2, cp, ville;
};
TenantAddressFields ReadTenantAddress(qint32 tenant);
// Written under the posting lock; false when the lock was not taken.
bool WriteTenantAddress(qint32 tenant, const TenantAddressFields& address);

} // namespace kvb
