/*
 * Derives notice and departure dates from each other by whole months, and records the results of a
 * departure in the BAIL, LOT and CPT tables. The two date functions work on texts alone.
 * UpdateFirstLotRent reads the indices from the database it is handed but writes the rent to the
 * main one.
 */
#include "rents/lease/leasenotice.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/values/daoconstants.h"
#include "rents/data/leasecodes.h"
#include "rents/data/rentdates.h"
#include "rents/indices/rentindices.h"
#include "rents/settings/rentsettings.h"

namespace kvb {

NoticeOffer OfferedNotice(const QString& departureDate, int dureePreavis)
{
    const QDate departure = RentDateOf(departureDate);
    if (!departure.isValid())
        return {};
    // addMonths falls back to the last day of a shorter month: a departure on 31/05/2024 with 3
    // months gives 29/02/2024. DepartureOfNotice then gives 29/05/2024, so the two functions are
    // not exact inverses.
    return {RentDateText(departure.addMonths(-dureePreavis)), dureePreavis == 0 ? QString() : QString::number(dureePreavis)};
}

QString DepartureOfNotice(const QString& noticeDate, int months)
{
    const QDate notice = RentDateOf(noticeDate);
    return notice.isValid() ? RentDateText(notice.addMonths(months)) : QString();
}

void WriteNoticeMonths(qint32 lease, int months)
{
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET DUREEPREAVIS=? WHERE NUM=?"), {months, lease}, platform::db::dbFailOnError);
}

bool UpdateFirstLotRent(platform::db::Database indices, qint32 firstLot, double rent, double augmentation,
                        const QString& quarter, int indexKind, int periodicite)
{
    if (firstLot <= 0 || indices.isNothing())
        return false;
    // The look-up works on a local copy, so the caller's quarter text cannot change.
    QString quarterText = quarter;
    const double quarterValue = GetIndiceTrimestre(indices, quarterText, indexKind);
    // This value is the divisor below, so 0 must stop here.
    if (quarterValue == 0)
        return false;
    // A column name cannot be a bound parameter, hence its insertion into the text. The descending
    // order puts the latest quarter in the first row, the only one read.
    platform::db::Recordset rs =
        indices.OpenRecordset(QStringLiteral("SELECT %1 AS V FROM INDICE ORDER BY TRIMESTRE DESC").arg(RentIndexColumn(indexKind)),
                              platform::db::dbOpenSnapshot);
    const double latest = rs.Eof() ? 0 : RowNumber(rs, "V");
    rs.Close();
    // A latest row without a value for this index kind stops the update rather than bringing the
    // rent to 0; no earlier quarter is tried.
    if (latest == 0)
        return false;
    const int periods = PeriodsPerYear(periodicite);
    // The increase is yearly and the rent periodic. With rent 500, increase 120, 12 periods and
    // indices 132 over 120, (500 + 10) × 1.1 gives 561, and LOYER takes 6732. The periodic rent is
    // rounded before it is multiplied up to the year.
    const double newRent = RoundMtFormat((rent + augmentation / periods) * latest / quarterValue, RentParams().roundRent);
    MainDb().Execute(QStringLiteral("UPDATE LOT SET LOYER=? WHERE NUM=?"), {RoundMtFormat(newRent * periods, 0), firstLot},
                     platform::db::dbFailOnError);
    return true;
}

TenantAddressFields ReadTenantAddress(qint32 tenant)
{
    TenantAddressFields address;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, JFC_COMPADR2, JFC_CODPOST, JFC_VILLE FROM CPT WHERE NUM=?"),
        platform::db::dbOpenSnapshot, {tenant});
    // The values follow the member order of TenantAddressFields; all are QString, so a swap would
    // still compile. An unknown tenant leaves them all empty.
    if (!rs.Eof())
        address = {RowText(rs, "JFC_NOM"), RowText(rs, "JFC_ADRESSE"), RowText(rs, "JFC_COMPADR1"),
                   RowText(rs, "JFC_COMPADR2"), RowText(rs, "JFC_CODPOST"), RowText(rs, "JFC_VILLE")};
    rs.Close();
    return address;
}

bool WriteTenantAddress(qint32 tenant, const TenantAddressFields& address)
{
    return RunUnderLockRec(lockrec::Posting, [&] {
        // All six columns are replaced, so an empty member erases what the account held; pass a
        // complete address, not just the changed parts.
        MainDb().Execute(QStringLiteral("UPDATE CPT SET JFC_NOM=?, JFC_ADRESSE=?, JFC_COMPADR1=?, JFC_COMPADR2=?, JFC_CODPOST=?, "
                                        "JFC_VILLE=? WHERE NUM=?"),
                         {address.nom, address.adresse, address.comp1, address.comp2, address.cp, address.ville, tenant},
                         platform::db::dbFailOnError);
    });
}

} // namespace kvb
