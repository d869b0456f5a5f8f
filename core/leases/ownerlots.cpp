#include "core/leases/ownerlots.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <map>

namespace kvb {

namespace {

QString ownerlotsText(const platform::db::Recordset& rs, const char* field)
{
    return platform::CStr(GetField(rs, QString::fromLatin1(field)));
}

// Per lot, the tenant of its lease that began last (after 1900) and whose account still exists,
// as "name - ".
std::map<qint32, QString> ownerlotsTenants(qint32 owner)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL_LOT.NUMLOT AS LOTNUM, BAIL.DTENTREE AS ENTERED, CPT.LIB AS TENANT "
                       "FROM (BAIL_LOT INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL) INNER JOIN CPT ON CPT.NUM=BAIL.NUMLOC "
                       "WHERE BAIL.DTENTREE>#01/01/1900# AND BAIL_LOT.NUMLOT IN (SELECT NUM FROM LOT WHERE NUMPROP=?) "
                       "ORDER BY BAIL_LOT.NUM"),
        platform::db::dbOpenSnapshot, {owner});
    std::map<qint32, std::pair<double, QString>> latest;
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 lot = platform::CLng(rs.Value(u"LOTNUM"));
        const platform::Variant date = rs.Value(u"ENTERED");
        const double entered = platform::IsDate(date) ? platform::CDate(date).dateSerial() : 0;
        const auto found = latest.find(lot);
        if (found == latest.end() || entered > found->second.first)
            latest[lot] = {entered, ownerlotsText(rs, "TENANT") + QStringLiteral(" - ")};
    }
    rs.Close();
    std::map<qint32, QString> tenants;
    for (const auto& [lot, lease] : latest)
        tenants[lot] = lease.second;
    return tenants;
}

void ownerlotsRentLots(qint32 owner, std::vector<OwnerLotRow>& rows)
{
    const std::map<qint32, QString> tenants = ownerlotsTenants(owner);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, "
                       "IMMEUBLE.NO AS IMMNO, IMMEUBLE.ADR AS IMMADR, IMMEUBLE.LOC AS IMMLOC "
                       "FROM LOT INNER JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM WHERE LOT.NUMPROP=? ORDER BY LOT.NUM"),
        platform::db::dbOpenSnapshot, {owner});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 lot = platform::CLng(rs.Value(u"LOTNUM"));
        QString place = ownerlotsText(rs, "ENTREE");
        if (!place.isEmpty())
            place += QLatin1Char(' ') + ownerlotsText(rs, "BATIMENT") + QLatin1Char(' ') + ownerlotsText(rs, "NIVEAU")
                + QLatin1Char(' ') + ownerlotsText(rs, "PORTE");
        if (!place.isEmpty())
            place.prepend(QStringLiteral(" - "));
        const auto tenant = tenants.find(lot);
        rows.push_back({ownerlotsText(rs, "NOLOT"),
                        (tenant == tenants.end() ? QString() : tenant->second) + ownerlotsText(rs, "IMMNO")
                            + QLatin1Char(' ') + ownerlotsText(rs, "IMMADR") + place + QStringLiteral(" - ")
                            + ownerlotsText(rs, "IMMLOC"),
                        lot});
    }
    rs.Close();
}

void ownerlotsFarmLeases(qint32 owner, std::vector<OwnerLotRow>& rows)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAILFERM.NUM AS LEASENUM, BAILFERM.NOBAIL, BAILFERM.MOISFACT, CPT.LIB AS TENANT "
                       "FROM BAILFERM LEFT JOIN CPT ON CPT.NUM=BAILFERM.NUMLOC WHERE BAILFERM.NUMPROP=? "
                       "ORDER BY BAILFERM.NOBAIL"),
        platform::db::dbOpenSnapshot, {owner});
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({ownerlotsText(rs, "NOBAIL"),
                        ownerlotsText(rs, "TENANT") + QStringLiteral(" - ") + ownerlotsText(rs, "MOISFACT"),
                        platform::CLng(rs.Value(u"LEASENUM"))});
    rs.Close();
}

} // namespace

std::vector<OwnerLotRow> OwnerLotRows(qint32 num, const QString& klass)
{
    // The classes of rent owners (lots) and farm owners (farm leases).
    const bool rent = klass == QLatin1String("4112");
    std::vector<OwnerLotRow> rows{{QStringLiteral("00000"),
                                   rent ? QStringLiteral("Si cette écriture ne se rapporte pas à un lot")
                                        : QStringLiteral("Si cette écriture ne se rapporte pas à un bail"),
                                   -1}};
    if (rent)
        ownerlotsRentLots(num, rows);
    else if (klass == QLatin1String("4114"))
        ownerlotsFarmLeases(num, rows);
    return rows;
}

std::vector<OwnerLotRow> OwnerLotRows(qint32 num)
{
    if (num < 1)
        return OwnerLotRows(num, QString());
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString klass = rs.Eof() ? QString() : ownerlotsText(rs, "CLASSE");
    rs.Close();
    return OwnerLotRows(num, klass);
}

} // namespace kvb
