#include "rents/collection/allocation/collectioncalls.h"

#include "core/leases/leaseremainder.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QHash>

namespace kvb::rents {

namespace {

qint32 collectioncallsKey(const AllocationLine& line)
{
    return qint32(platform::Val(line.leaseKey));
}

qint32 collectioncallsNum(const AllocationLine& line)
{
    return qint32(platform::Val(line.numLf));
}

// The allowance share (PARTCAF, ILIBCAF) and the reminder level, 9 kept.
void collectioncallsLease(const AllocationGrid& grid, qint32 key, const CalledItemsChoice& choice)
{
    QString sql = QStringLiteral("UPDATE BAIL SET NIVEAURELANCE=IIf(NIVEAURELANCE=9, 9, ?)");
    QList<platform::Variant> values{choice.reminderLevel};
    if (grid.prefix.index > 0 && grid.prefix.text == PrefixEntry(grid.prefix.index) && choice.amount > 0) {
        double share = 0;
        for (const AllocationLine& line : grid.lines)
            if (collectioncallsKey(line) == key && line.lib.toUpper().contains(grid.prefix.text.toUpper()))
                share += CellAmount(line.ceRecu);
        share = RoundAmount(share);
        if (share > 0) {
            sql += QStringLiteral(", ILIBCAF=?, PARTCAF=?");
            values << grid.prefix.index - 1 << share;
        }
    }
    MainDb().Execute(sql + QStringLiteral(" WHERE NUM=?"), values << key, platform::db::dbFailOnError);
}

struct ExistingCall {
    double mt = 0;
    qint32 ordre = 0;
};

void collectioncallsLines(AllocationGrid& grid, qint32 key)
{
    const bool farm = grid.farm;
    const QString table = farm ? QStringLiteral("APPELSFERM") : QStringLiteral("APPELS");
    QHash<qint32, ExistingCall> existing;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, MT, ORDRE FROM %1 WHERE NUMBAIL=?").arg(table),
                                                        platform::db::dbOpenSnapshot, {key});
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant mt = rs.Value(u"MT"), ordre = rs.Value(u"ORDRE");
        existing.insert(platform::CLng(rs.Value(u"NUM")), {mt.isNull() ? 0 : platform::CDbl(mt), ordre.isNull() ? 0 : platform::CLng(ordre)});
    }
    rs.Close();

    for (std::size_t i = 0; i < grid.lines.size(); ++i) {
        AllocationLine& line = grid.lines[i];
        if (collectioncallsKey(line) != key || line.IsAccount())
            continue;
        const qint32 row = qint32(i) + 1;
        const qint32 num = collectioncallsNum(line);
        const double called = CellAmount(line.appel);
        const auto found = existing.constFind(num);
        if (num > 0 && found != existing.constEnd()) {
            const bool changed = RoundAmount(found->mt) != RoundAmount(called);
            if (farm && changed)
                MainDb().Execute(QStringLiteral("UPDATE APPELSFERM SET MT=? WHERE NUM=?"), {called, num}, platform::db::dbFailOnError);
            else if (!farm && (changed || found->ordre != row))
                MainDb().Execute(QStringLiteral("UPDATE APPELS SET MT=?, ORDRE=? WHERE NUM=?"), {called, row, num}, platform::db::dbFailOnError);
            continue;
        }
        // With no call line left at all nothing counts as vanished: only added lines are created.
        const bool vanished = num > 0 && !existing.isEmpty();
        if (num > 0 && !vanished)
            continue;
        const int origin = vanished ? 1 : 2;
        const QString label = vanished ? LFEnlevePrefixe(line.lib) : line.lib;
        QString columns = QStringLiteral("NUMBAIL, CODE, LIB, MT, ORDRE, ") + (farm ? QStringLiteral("ORI, PERIODE") : QStringLiteral("ORIGINE"));
        QList<platform::Variant> values{key, line.code, label, called, row, origin};
        if (farm)
            values << line.code.right(4) + line.code.mid(1, 2);
        if (vanished) {
            columns += QStringLiteral(", NUM");
            values << num;
        }
        QString marks = QStringLiteral("?");
        for (int v = 1; v < values.size(); ++v)
            marks += QStringLiteral(", ?");
        MainDb().Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, marks), values, platform::db::dbFailOnError);
        if (vanished) {
            if (!farm)
                MainDb().Execute(QStringLiteral("DELETE FROM QUITTANCES WHERE NUMAPPELS=?"), {num}, platform::db::dbFailOnError);
        } else {
            platform::db::Recordset last =
                MainDb().OpenRecordset(QStringLiteral("SELECT MAX(NUM) AS LAST FROM %1").arg(table), platform::db::dbOpenSnapshot);
            line.numLf = QString::number(platform::CLng(last.Value(u"LAST")));
            last.Close();
        }
    }
}

} // namespace

void UpdateCalledItems(AllocationGrid& grid, const std::vector<qint32>& leaseKeys, const CalledItemsChoice& choice)
{
    for (qint32 key : leaseKeys) {
        if (!grid.farm)
            collectioncallsLease(grid, key, choice);
        collectioncallsLines(grid, key);
    }
}

void StoreLeasesDue(const AllocationGrid& grid, const std::vector<qint32>& leaseKeys)
{
    if (grid.farm)
        return;
    for (qint32 key : leaseKeys)
        StoreLeaseRemainder(MainDb(), key);
}

} // namespace kvb::rents
