/*
 * Builds the rows from which the lot or lease of an entry line is chosen for an owner account. The
 * account's class decides the content: lots for 4112, farm leases for 4114, and for other classes
 * just the opening row saying that the line concerns none. OwnerLotRows gives one row per lot with
 * its latest tenant, while LotBailRows goes through the lease links and can give several rows for
 * a lot. The helpers append to the caller's vector in query order, after that opening row.
 */
#include "core/leases/ownerlots.h"

#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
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
    // The inner joins drop leases whose tenant account is gone, so an older lease whose tenant
    // still exists can provide the name.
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
        // Of two leases begun on the same day, the link with the lower BAIL_LOT.NUM stays, since a
        // later row must be strictly newer to replace it.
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
    // Tenants are loaded once for the whole owner, which spares a query per lot.
    const std::map<qint32, QString> tenants = ownerlotsTenants(owner);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, "
                       "IMMEUBLE.NO AS IMMNO, IMMEUBLE.ADR AS IMMADR, IMMEUBLE.LOC AS IMMLOC "
                       "FROM LOT INNER JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM WHERE LOT.NUMPROP=? ORDER BY LOT.NUM"),
        platform::db::dbOpenSnapshot, {owner});
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 lot = platform::CLng(rs.Value(u"LOTNUM"));
        QString place = ownerlotsText(rs, "ENTREE");
        // ENTREE governs the whole group: when it is empty, BATIMENT, NIVEAU and PORTE are left
        // out even if filled.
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

QDate ownerlotsDate(const platform::Variant& value)
{
    return platform::IsDate(value) ? platform::DateOfSerial(platform::CDate(value).dateSerial()) : QDate();
}

// The rent owner's lots as the lot or lease choice lists them, one row per lease link kept.
void ownerlotsLeaseLinks(qint32 owner, bool withLease, std::vector<OwnerLotRow>& rows)
{
    // A lease ending before a year from now counts as one without end, as the entry windows have always read it.
    const QDate horizon = ownerlotsDate(GetWorkDate()).addMonths(12);
    // The order matters: the rows of a lot must follow one another for the reset below to work,
    // and its links come by BAIL_LOT.NUM, not by date.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NUM AS LOTNUM, LOT.NOLOT, LOT.ENTREE, LOT.BATIMENT, LOT.NIVEAU, LOT.PORTE, BAIL.NOBAIL, "
                       "BAIL.DTENTREE, BAIL.DTFIN, CPT.LIB AS TENANT, IMMEUBLE.NO AS IMMNO, IMMEUBLE.ADR AS IMMADR, "
                       "IMMEUBLE.LOC AS IMMLOC FROM (((LOT INNER JOIN BAIL_LOT ON BAIL_LOT.NUMLOT=LOT.NUM) "
                       "INNER JOIN BAIL ON BAIL.NUM=BAIL_LOT.NUMBAIL) INNER JOIN CPT ON CPT.NUM=BAIL.NUMLOC) "
                       "INNER JOIN IMMEUBLE ON IMMEUBLE.NUM=LOT.NUMIMM WHERE LOT.NUMPROP=? ORDER BY LOT.NUM, BAIL_LOT.NUM"),
        platform::db::dbOpenSnapshot, {owner});
    qint32 lot = 0;
    QDate latest;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (platform::CLng(rs.Value(u"LOTNUM")) != lot) {
            lot = platform::CLng(rs.Value(u"LOTNUM"));
            latest = QDate(1900, 1, 1);
        }
        const QDate entry = ownerlotsDate(rs.Value(u"DTENTREE"));
        if (!entry.isValid())
            continue;
        const QDate end = ownerlotsDate(rs.Value(u"DTFIN"));
        // With a work date of 15/03/2024 the horizon is 15/03/2025: an end of 31/12/2024 counts as
        // no end, one of 31/12/2026 does not.
        const bool noEnd = !end.isValid() || end < horizon;
        // When withLease is false, a link is kept if it began after the last one kept: entries of
        // 2015, 2020 and 2018 give two rows for the lot. When it is true, a lease counted as
        // having no end is kept whatever its entry date.
        if (!(withLease && noEnd) && entry <= latest)
            continue;
        // This is the last kept date, not the highest: a 2018 lease kept after a 2020 one brings
        // it back to 2018.
        latest = entry;
        QString place = ownerlotsText(rs, "ENTREE").trimmed();
        if (!place.isEmpty()) {
            // Trimming at each step leaves no double blank for an empty field: "A", "" and "2"
            // give "A 2".
            for (const char* field : {"BATIMENT", "NIVEAU", "PORTE"})
                place = (place + QLatin1Char(' ') + ownerlotsText(rs, field)).trimmed();
            place.prepend(QStringLiteral(" - "));
        }
        const QString number = ownerlotsText(rs, "NOLOT");
        // The lease number shows only in the text, as in "12 /B7"; the row's last value is the
        // lot's NUM either way, so rows of one lot share it. The blank before the dash is a
        // no-break space, unlike in ownerlotsRentLots, which matters when these texts are
        // compared.
        rows.push_back({withLease ? number + QStringLiteral(" /") + ownerlotsText(rs, "NOBAIL") : number,
                        ownerlotsText(rs, "TENANT") + QChar(0xA0) + QStringLiteral("- ") + ownerlotsText(rs, "IMMNO")
                            + QLatin1Char(' ') + ownerlotsText(rs, "IMMADR") + place + QStringLiteral(" - ")
                            + ownerlotsText(rs, "IMMLOC"),
                        lot});
    }
    rs.Close();
}

// The farm owner's leases by number; separator follows the tenant's name.
void ownerlotsFarmLeases(qint32 owner, const QString& separator, std::vector<OwnerLotRow>& rows)
{
    // The left join keeps leases without a tenant account. The row's last value is the lease's NUM
    // here, not a lot's.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAILFERM.NUM AS LEASENUM, BAILFERM.NOBAIL, BAILFERM.MOISFACT, CPT.LIB AS TENANT "
                       "FROM BAILFERM LEFT JOIN CPT ON CPT.NUM=BAILFERM.NUMLOC WHERE BAILFERM.NUMPROP=? "
                       "ORDER BY BAILFERM.NOBAIL"),
        platform::db::dbOpenSnapshot, {owner});
    for (; !rs.Eof(); rs.MoveNext())
        rows.push_back({ownerlotsText(rs, "NOBAIL"), ownerlotsText(rs, "TENANT") + separator + ownerlotsText(rs, "MOISFACT"),
                        platform::CLng(rs.Value(u"LEASENUM"))});
    rs.Close();
}

// The row of a line that concerns no lot (rent owners) or no lease (any other account).
OwnerLotRow ownerlotsFirstRow(bool rent)
{
    // The -1 takes the place of the lot or lease NUM that the other rows carry.
    return {QStringLiteral("00000"),
            rent ? QStringLiteral("Si cette écriture ne se rapporte pas à un lot") : QStringLiteral("Si cette écriture ne se rapporte pas à un bail"),
            -1};
}

// The account's CLASSE, "" when it does not exist.
QString ownerlotsClass(qint32 num)
{
    if (num < 1)
        return QString();
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT CLASSE FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
    const QString klass = rs.Eof() ? QString() : ownerlotsText(rs, "CLASSE");
    rs.Close();
    return klass;
}

} // namespace

std::vector<OwnerLotRow> OwnerLotRows(qint32 num, const QString& klass)
{
    // The classes of rent owners (lots) and farm owners (farm leases).
    const bool rent = klass == QLatin1String("4112");
    // The opening row goes in first, so the list is never empty, even for an unknown account.
    std::vector<OwnerLotRow> rows{ownerlotsFirstRow(rent)};
    if (rent)
        ownerlotsRentLots(num, rows);
    else if (klass == QLatin1String("4114"))
        ownerlotsFarmLeases(num, QStringLiteral(" - "), rows);
    return rows;
}

std::vector<OwnerLotRow> LotBailRows(qint32 ownerNum, bool withLease)
{
    const QString klass = ownerlotsClass(ownerNum);
    const bool rent = klass == QLatin1String("4112");
    std::vector<OwnerLotRow> rows{ownerlotsFirstRow(rent)};
    if (rent) {
        ownerlotsLeaseLinks(ownerNum, withLease, rows);
    } else if (klass == QLatin1String("4114")) {
        // withLease has no effect here, as a farm owner's rows are leases already.
        ownerlotsFarmLeases(ownerNum, QString(QChar(0xA0)) + QStringLiteral("- "), rows);
    }
    return rows;
}

std::vector<OwnerLotRow> OwnerLotRows(qint32 num)
{
    return OwnerLotRows(num, ownerlotsClass(num));
}

} // namespace kvb
