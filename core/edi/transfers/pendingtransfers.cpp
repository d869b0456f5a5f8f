/*
 * Totals the pending transfer rows of VIREMENTS that are not yet flagged as totalled, entry by
 * entry. The entry numbers are first collected from a snapshot, then one transaction flags the
 * rows and hands each positive number to the numbering step, which rereads the pending rows of
 * that entry. The collection has to come before the flagging, because ITOT is what selects the
 * entries.
 */
#include "core/edi/transfers/pendingtransfers.h"

#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/db/statements/transaction.h"
#include "platform/vb/variant/conversions.h"

#include <QList>
#include <cmath>

namespace kvb {

namespace {

const QString pendingtransfersPending = QStringLiteral("(AVANCE=2 OR AVANCE=9)");

// The entries of the pending rows not yet totalled, in the order of their first row.
QList<qint32> pendingtransfersUntotalled(platform::db::Database& db)
{
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NOECR FROM VIREMENTS WHERE ")
                                                      + pendingtransfersPending
                                                      + QStringLiteral(" AND (ITOT IS NULL OR ITOT=0) ORDER BY NUM"),
                                                  platform::db::dbOpenSnapshot);
    QList<qint32> entries;
    for (; !rs.Eof(); rs.MoveNext()) {
        const platform::Variant noEcr = rs.Value(u"NOECR");
        // A row with a Null or empty NOECR counts as entry 0. RepairVrtMultiLines passes over that
        // number, so such a row is flagged but neither numbered nor totalled.
        const qint32 number = noEcr.isNull() || noEcr.isEmpty() ? 0 : platform::CLng(noEcr);
        if (!entries.contains(number))
            entries.append(number);
    }
    rs.Close();
    return entries;
}

void pendingtransfersNumberEntry(platform::db::Database& db, qint32 noEcr)
{
    // ITOT is not tested here: rows flagged by an earlier run are read too, so one new row in an
    // entry renumbers and totals all its pending rows again.
    platform::db::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT NUM, LIB, MT FROM VIREMENTS WHERE ")
                                                      + pendingtransfersPending
                                                      + QStringLiteral(" AND NOECR=? ORDER BY NUM"),
                                                  platform::db::dbOpenSnapshot, {noEcr});
    struct Row {
        qint32 num;
        double mt;
    };
    QList<Row> rows;
    platform::Variant label;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (rows.isEmpty())
            label = rs.Value(u"LIB");
        const platform::Variant mt = rs.Value(u"MT");
        rows.append({platform::CLng(rs.Value(u"NUM")), mt.isNull() || mt.isEmpty() ? 0.0 : platform::CDbl(mt)});
    }
    rs.Close();
    double total = 0;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Amounts of 10.10, 20.20 and 5.00 give INDICE 1, 2 and 3 and a TOT of 35.30. The first
        // row keeps its own LIB, which the later rows receive.
        total += rows[i].mt;
        if (i == 0)
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET INDICE=1 WHERE NUM=?"), {rows[i].num});
        else
            db.Execute(QStringLiteral("UPDATE VIREMENTS SET INDICE=?, LIB=? WHERE NUM=?"),
                       {qint32(i + 1), label, rows[i].num});
    }
    // To the cent, whatever the amount format of the office.
    total = std::round(total * 100) / 100;
    db.Execute(QStringLiteral("UPDATE VIREMENTS SET TOT=? WHERE NOECR=?"), {total, noEcr});
}

} // namespace

void RepairVrtMultiLines()
{
    platform::db::Database db = MainDb();
    const QList<qint32> entries = pendingtransfersUntotalled(db);
    if (entries.isEmpty())
        return;
    // The rows are marked totalled with their totals only: a run cut short leaves them for the next.
    platform::db::RunInTransaction([&] {
        db.Execute(QStringLiteral("UPDATE VIREMENTS SET ITOT=1 WHERE ") + pendingtransfersPending
                   + QStringLiteral(" AND (ITOT IS NULL OR ITOT=0)"));
        for (const qint32 noEcr : entries) {
            if (noEcr > 0)
                pendingtransfersNumberEntry(db, noEcr);
        }
    });
}

} // namespace kvb
