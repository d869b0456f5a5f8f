/*
 * Finds who rents a building in a given year and builds the tenant and address texts that the
 * printed aid shows for it. Lease rows are read from the main database, first for the owner and
 * then, if there are none, through INDIV, and are cut down to those active in the year. That
 * filtered list feeds both the one-line tenant text and the annex lines, so the two agree on which
 * leases count. A farm lease takes a separate path that reads BAILFERM and uses neither the owner
 * nor the year.
 */
#include "rents/declaration/declrfbuildings.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"

#include <QDate>
#include <QStringList>

namespace kvb {

namespace {

// Joins the texts with single spaces after trimming them, leaving out blank ones so that no double
// space appears: "A", "" and " 2 " give "A 2".
QString declrfbJoined(const QStringList& texts)
{
    QStringList kept;
    for (const QString& text : texts) {
        if (!text.trimmed().isEmpty())
            kept.append(text.trimmed());
    }
    return kept.join(QLatin1Char(' '));
}

struct DeclRfLease {
    QString noLot, place, tenant;
    QDate entry, end;
};

// Gives one element per pair of lot and lease, so a lease covering two lots comes back twice. The
// inner joins leave out lots without a lease, while the left join on CPT keeps a lease that has no
// tenant account. The sort by lot and lease number sets the order of the annex lines.
std::vector<DeclRfLease> declrfbLeases(qint32 building, qint32 owner)
{
    std::vector<DeclRfLease> leases;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LOT.NOLOT AS NOLOT, LOT.ENTREE AS ENTREE, LOT.BATIMENT AS BATIMENT, LOT.NIVEAU AS NIVEAU, "
                       "LOT.PORTE AS PORTE, BAIL.DTENTREE AS DTENTREE, BAIL.DTFIN AS DTFIN, CPT.JFC_NOM AS JFC_NOM "
                       "FROM ((LOT INNER JOIN BAIL_LOT ON BAIL_LOT.NUMLOT=LOT.NUM) INNER JOIN BAIL ON BAIL_LOT.NUMBAIL=BAIL.NUM) "
                       "LEFT JOIN CPT ON CPT.NUM=BAIL.NUMLOC WHERE LOT.NUMPROP=? AND LOT.NUMIMM=? ORDER BY LOT.NOLOT, BAIL.NOBAIL"),
        0, {owner, building});
    for (; !rs.Eof(); rs.MoveNext()) {
        leases.push_back({RowText(rs, "NOLOT"),
                          declrfbJoined({RowText(rs, "ENTREE"), RowText(rs, "BATIMENT"), RowText(rs, "NIVEAU"), RowText(rs, "PORTE")}),
                          RowText(rs, "JFC_NOM"), RowDate(rs, "DTENTREE"), RowDate(rs, "DTFIN")});
    }
    rs.Close();
    return leases;
}

// The leases of the owner's lots in the building; without any, those of the owner's indivision
// (the first one having leases there).
std::vector<DeclRfLease> declrfbOwnerLeases(qint32 building, qint32 owner)
{
    // The test is on leases of whatever date: an owner whose leases there have all ended still
    // keeps that list, and the indivision is not consulted.
    std::vector<DeclRfLease> leases = declrfbLeases(building, owner);
    if (!leases.empty())
        return leases;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUMPROP FROM INDIV WHERE NUMCPT=?"), 0, {owner});
    for (; !rs.Eof() && leases.empty(); rs.MoveNext())
        leases = declrfbLeases(building, qint32(RowNumber(rs, "NUMPROP")));
    rs.Close();
    return leases;
}

// Keeps the leases that overlap the calendar year, both ends included. For 2003, one ending on
// 01/01/2003 and one starting on 31/12/2003 both count.
std::vector<DeclRfLease> declrfbActive(qint32 building, qint32 owner, int year)
{
    std::vector<DeclRfLease> active;
    for (const DeclRfLease& lease : declrfbOwnerLeases(building, owner)) {
        // A missing end date means the lease is still running; a missing entry date drops the
        // lease.
        if ((!lease.end.isValid() || lease.end >= QDate(year, 1, 1)) && lease.entry.isValid() && lease.entry <= QDate(year, 12, 31))
            active.push_back(lease);
    }
    return active;
}

} // namespace

QString GetLocatairesImmRF(qint32 building, qint32 owner, int year)
{
    const std::vector<DeclRfLease> active = declrfbActive(building, owner, year);
    // This counts rows of lot and lease, so one tenant with a single lease on two lots also gives
    // "(voir annexe)". FormPrinter::Print recognises the annex case by the opening bracket, so the
    // text must keep it.
    if (active.size() > 1)
        return QStringLiteral("(voir annexe)");
    return active.empty() ? QString() : active.front().tenant;
}

QStringList DeclRfActiveLeases(qint32 building, qint32 owner, int year)
{
    QStringList lines;
    for (const DeclRfLease& lease : declrfbActive(building, owner, year)) {
        QString line = QStringLiteral("Lot ") + lease.noLot;
        if (!lease.place.isEmpty())
            line += QStringLiteral(" (") + lease.place + QLatin1Char(')');
        line += QStringLiteral(" : ") + lease.tenant + QStringLiteral(" - Entré le : ") + lease.entry.toString(QStringLiteral("dd.MM.yyyy"));
        if (lease.end.isValid())
            line += QStringLiteral(" - Sorti le : ") + lease.end.toString(QStringLiteral("dd.MM.yyyy"));
        lines.append(line);
    }
    return lines;
}

DeclRfBuildingTexts ReadDeclRfBuilding(qint32 building, qint32 owner, bool farm, int year)
{
    DeclRfBuildingTexts texts;
    // For a farm, building holds the number of a BAILFERM row instead of an IMMEUBLE row.
    if (farm) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT BAILFERM.NOBAIL AS NOBAIL, CPT.NUM AS CNUM, CPT.JFC_NOM AS JFC_NOM, CPT.JFC_ADRESSE AS JFC_ADRESSE, "
                           "CPT.JFC_COMPADR1 AS JFC_COMPADR1, CPT.JFC_COMPADR2 AS JFC_COMPADR2, CPT.JFC_CODPOST AS JFC_CODPOST, "
                           "CPT.JFC_VILLE AS JFC_VILLE FROM BAILFERM LEFT JOIN CPT ON CPT.NUM=BAILFERM.NUMLOC WHERE BAILFERM.NUM=?"),
            0, {building});
        if (!rs.Eof()) {
            // Without a tenant account the lease number stands in for the address, and the tenant
            // stays empty.
            if (RowNumber(rs, "CNUM") == 0) {
                texts.address = RowText(rs, "NOBAIL") + QStringLiteral(" - ");
            } else {
                texts.tenant = RowText(rs, "JFC_NOM");
                texts.address = declrfbJoined({RowText(rs, "JFC_ADRESSE"), RowText(rs, "JFC_COMPADR1"), RowText(rs, "JFC_COMPADR2"),
                                               RowText(rs, "JFC_CODPOST"), RowText(rs, "JFC_VILLE")});
            }
            texts.detail = texts.address;
        }
        rs.Close();
        return texts;
    }
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NOIMM, NO, ADR, NOM, CP, LOC FROM IMMEUBLE WHERE NUM=?"), 0, {building});
    if (!rs.Eof()) {
        // The trim removes the space left over when the street number or the street is empty.
        const QString street = (RowText(rs, "NO") + QLatin1Char(' ') + RowText(rs, "ADR")).trimmed();
        const QString town = (RowText(rs, "CP") + QLatin1Char(' ') + RowText(rs, "LOC")).trimmed();
        texts.address = street + QLatin1Char(' ') + RowText(rs, "NOM") + QStringLiteral(" - ") + town;
        texts.detail = RowText(rs, "NOIMM") + QStringLiteral(" - ") + texts.address;
    }
    rs.Close();
    texts.tenant = GetLocatairesImmRF(building, owner, year);
    return texts;
}

} // namespace kvb
