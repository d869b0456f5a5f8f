#include "rents/letters/lease/rentletterrows.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "print/letters/merge/fusionvars.h"
#include "rents/data/lotutilities.h"
#include "rents/letters/lease/rentlettervars.h"

#include <QByteArray>
#include <QHash>
#include <QSet>

namespace kvb {

namespace {

using platform::db::Recordset;

Recordset rentrowsOne(const char* table, qint32 num)
{
    return MainDb().OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE NUM=?").arg(QLatin1String(table)),
                                  platform::db::dbOpenSnapshot, {num});
}

// The rows of one query over every lease, found by their NUM.
struct RentRowsGrouped {
    Recordset rows;
    QHash<qint32, QByteArray> marks;

    void read(const QString& sql)
    {
        rows = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot);
        for (; !rows.Eof(); rows.MoveNext())
            marks.insert(qint32(RowNumber(rows, "NUM")), rows.Bookmark());
    }
    bool holds(qint32 num) const { return marks.contains(num); }
    // The row on its own when the run did not load it.
    Recordset at(const char* table, qint32 num)
    {
        const auto it = marks.constFind(num);
        if (it == marks.cend())
            return rentrowsOne(table, num);
        rows.SetBookmark(it.value());
        return rows;
    }
};

struct RentRowsOfRun {
    quint64 run = 0;
    RentLetterRunLoad load;
    RentRowsGrouped leases;
    bool callColumns = false; // the leases hold only the columns a call letter reads
    RentRowsGrouped tenants;
    RentRowsGrouped lots;
    QHash<qint32, qint32> firstLots; // lease -> its first lot
    QSet<qint32> guaranteed;         // tenants with a guarantor
    QHash<qint32, Recordset> buildings;
    QHash<qint32, Recordset> owners;
    QHash<qint32, QString> typeLabels;
};

RentRowsOfRun& rentrowsRun()
{
    static RentRowsOfRun rows;
    return rows;
}

// The run's rows, started at its first letter and dropped when it ends; nullptr outside a run.
RentRowsOfRun* rentrowsOfRun()
{
    const quint64 run = FusionRunId();
    if (run == 0)
        return nullptr;
    RentRowsOfRun& rows = rentrowsRun();
    if (rows.run != run) {
        rows = RentRowsOfRun{};
        rows.run = run;
        AtFusionRunEnd([] { rentrowsRun() = RentRowsOfRun{}; });
    }
    return &rows;
}

Recordset rentrowsShared(QHash<qint32, Recordset>* kept, const char* table, qint32 num)
{
    if (!kept)
        return rentrowsOne(table, num);
    auto it = kept->find(num);
    if (it == kept->end())
        it = kept->insert(num, rentrowsOne(table, num));
    return it.value();
}

// A call or receipt letter (kinds 1 and 2), which reads only the lease columns listed in
// rentrowsLoad.
bool rentrowsCallKind(int kind)
{
    return kind == 1 || kind == 2;
}

void rentrowsLoad(RentRowsOfRun& run, int kind)
{
    // A run of calls reads the lease columns the call letter and its lines take; any other run
    // every column, since its tables read the lease through routines of their own. The tenants
    // and lots are read by the letter alone, which takes only these.
    run.callColumns = rentrowsCallKind(kind);
    run.leases.read(run.callColumns ? QStringLiteral("SELECT NUM, NUMLOC, NUMPROP, NOBAIL, REF, INDICE, CAUTION, DTENTREE, DTBAIL, "
                                                     "DTFIN, DTAPPEL, DTINDEX, DTFINAUGMENTATION, TERME, PERIODICITE, ALIGNECIVIL, "
                                                     "AVISDECALE, EXIGIBLE, CH, LOYER, LOYERANT, NONINDEXABLEDG, PRCINDEX, "
                                                     "AUGMENTATION, DUREEPREAVIS, TYPEINDICE, TYPEBAIL, JUSTIFASSU, DJUST1, "
                                                     "JUSTIFENTRETIEN, DJUST2, PARTCAF, ILIBCAF FROM BAIL")
                                    : QStringLiteral("SELECT * FROM BAIL"));
    run.tenants.read(QStringLiteral("SELECT NUM, LIB, REF, TITRE, NOMAPPEL, PROP_MODE, JFC_NOM, JFC_ADRESSE, JFC_COMPADR1, "
                                    "JFC_COMPADR2, JFC_CODPOST, JFC_VILLE, JFC_PAYS FROM CPT WHERE NUM IN (SELECT NUMLOC FROM BAIL)"));
    run.lots.read(QStringLiteral("SELECT NUM, NOLOT, NUMIMM, NUMPROP, TYPE, TYPEDB, DB, LOYER, CH, ENTREE, BATIMENT, NIVEAU, PORTE "
                                 "FROM LOT WHERE NUM IN (SELECT NUMLOT FROM BAIL_LOT)"));
    // A lease's first lot is its first BAIL_LOT row in the table's order.
    Recordset links =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUMBAIL, NUMLOT FROM BAIL_LOT"), platform::db::dbOpenSnapshot);
    for (; !links.Eof(); links.MoveNext()) {
        const qint32 lease = qint32(RowNumber(links, "NUMBAIL"));
        if (!run.firstLots.contains(lease))
            run.firstLots.insert(lease, qint32(RowNumber(links, "NUMLOT")));
    }
    links.Close();
    Recordset guaranteed = MainDb().OpenRecordset(QStringLiteral("SELECT DISTINCT NUMCPT FROM INTERV,CPTINTERV WHERE "
                                                                 "CPTINTERV.NUMINTERV=INTERV.NUM AND (IFONCTION=1 OR IFONCTION=12)"),
                                                  platform::db::dbOpenSnapshot);
    for (; !guaranteed.Eof(); guaranteed.MoveNext())
        run.guaranteed.insert(qint32(RowNumber(guaranteed, "NUMCPT")));
    guaranteed.Close();
}

qint32 rentrowsFirstLot(qint32 lease)
{
    Recordset link =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM BAIL_LOT WHERE NUMBAIL=?"), platform::db::dbOpenSnapshot, {lease});
    const qint32 lot = link.Eof() ? 0 : qint32(RowNumber(link, "NUMLOT"));
    link.Close();
    return lot;
}

} // namespace

RentLetterRows ReadRentLetterRows(qint32 lease, int kind)
{
    RentRowsOfRun* run = rentrowsOfRun();
    bool fill = false;
    const bool grouped = run && run->load.Grouped(fill);
    if (fill)
        rentrowsLoad(*run, kind);
    // A lease made since the run loaded its leases reads its own rows; a letter other than a call
    // in a run of calls reads its own lease row, whole.
    const bool loaded = grouped && run->leases.holds(lease);
    const bool leaseLoaded = loaded && (!run->callColumns || rentrowsCallKind(kind));
    const auto number = [](const Recordset& rs, const char* field) { return rs.Eof() ? 0 : qint32(RowNumber(rs, field)); };
    RentLetterRows rows;
    rows.lease = leaseLoaded ? run->leases.at("BAIL", lease) : rentrowsOne("BAIL", lease);
    const qint32 tenant = number(rows.lease, "NUMLOC");
    rows.tenant = loaded ? run->tenants.at("CPT", tenant) : rentrowsOne("CPT", tenant);
    rows.guarantors = !loaded || run->guaranteed.contains(tenant);
    const qint32 lot = loaded ? run->firstLots.value(lease, 0) : rentrowsFirstLot(lease);
    rows.lot = loaded ? run->lots.at("LOT", lot) : rentrowsOne("LOT", lot);
    QHash<qint32, Recordset>* buildings = run ? &run->buildings : nullptr;
    QHash<qint32, Recordset>* owners = run ? &run->owners : nullptr;
    rows.building = rentrowsShared(buildings, "IMMEUBLE", number(rows.lot, "NUMIMM"));
    rows.lotOwner = rentrowsShared(owners, "CPT", number(rows.lot, "NUMPROP"));
    rows.owner = rentrowsShared(owners, "CPT", number(rows.lease, "NUMPROP"));
    return rows;
}

QString RentLetterLotTypeLabel(qint32 type)
{
    RentRowsOfRun* run = rentrowsOfRun();
    if (!run)
        return GetLibTypeImm(type);
    auto it = run->typeLabels.find(type);
    if (it == run->typeLabels.end())
        it = run->typeLabels.insert(type, GetLibTypeImm(type));
    return it.value();
}

} // namespace kvb
