#include "accounts/entrynumbers/lastentryno.h"

#include "accounts/entrynumbers/linestates.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/workstation/posts/lockfile.h"
#include "platform/db/recordset/recordset.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

bool& lastentrynoRepairedFlag()
{
    static bool repaired = false;
    return repaired;
}

const QDate lastentrynoNoDate(1901, 1, 1);

platform::db::Database lastentrynoDb(const platform::db::Database& db)
{
    return db.isNothing() ? MainDb() : db;
}

// The first NOECR of a query that selects one column, highest first; fallback when it has no row.
qint32 lastentrynoTopNumber(platform::db::Database db, const QString& sql, const QList<platform::Variant>& parameters,
                            qint32 fallback)
{
    platform::db::Recordset rs = db.OpenRecordset(sql, 0, parameters);
    const qint32 number = rs.Eof() ? fallback : qint32(platform::CLng(GetField(rs, QStringLiteral("NOECR"))));
    rs.Close();
    return number;
}

QDate lastentrynoTopDate(const QString& sql)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql);
    const platform::Variant date = rs.Eof() ? platform::Variant() : GetField(rs, QStringLiteral("DATE"));
    rs.Close();
    return platform::IsDate(date) ? platform::DateOfSerial(platform::CDate(date).dateSerial()) : lastentrynoNoDate;
}

// The highest number of the lines that are neither held nor typed in advance: the first line of
// the walk down the band that a line-by-line search would keep. Without repair the held band is left
// out, so a posted entry stuck there never ends a search that may not repair it.
qint32 lastentrynoCandidate(platform::db::Database db, const QString& dateBound, bool withHeldBand)
{
    QString sql = QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE (AVANCE IS NULL OR (AVANCE<>%1 AND AVANCE<>%2))")
                      .arg(avance::HeldEdi)
                      .arg(avance::Advance);
    QList<platform::Variant> parameters;
    if (!withHeldBand)
        sql += QStringLiteral(" AND NOECR<%1").arg(noecr::HeldBand);
    if (!dateBound.isEmpty()) {
        sql += QStringLiteral(" AND DATE<=?");
        parameters.append(platform::CDate(platform::Variant(dateBound)));
    }
    sql += QStringLiteral(" ORDER BY NOECR DESC");
    return lastentrynoTopNumber(db, sql, parameters, 0);
}

// Moves the posted entries numbered above the held band, lowest first, after the last ordinary
// number. Each move reads the last number again, so the entries keep their order. "AVANCE+0" keeps
// the engine off the AVANCE index, which it would walk whole (nearly every line is posted) rather
// than take the few numbers above the band.
void lastentrynoRepair(platform::db::Database db, const QString& dateBound)
{
    const QString stuck = QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE NOECR>%1 AND (AVANCE IS NULL OR AVANCE+0=%2) "
                                         "ORDER BY NOECR,NUM")
                              .arg(noecr::HeldBand)
                              .arg(avance::Posted);
    for (;;) {
        const qint32 oldNumber = lastentrynoTopNumber(db, stuck, {}, 0);
        if (oldNumber == 0)
            return;
        const qint32 newNumber = GetLastNoEcr(false, dateBound, false, db) + 1;
        db.Execute(QStringLiteral("UPDATE ECR SET NOECR=? WHERE NOECR=?"), {newNumber, oldNumber});
        lastentrynoRepairedFlag() = true;
    }
}

// Two workstations never number at once: the repair writes numbers under the posting lock, the
// caller's when it holds it, else its own for the time of the repair. Without a lock file nothing
// is renumbered: numbers written without the lock could be taken twice.
bool lastentrynoRepairUnderLock(platform::db::Database db, const QString& dateBound)
{
    if (HoldsLockRec(lockrec::Posting)) {
        lastentrynoRepair(db, dateBound);
        return true;
    }
    return OccLockFileOpen() && RunUnderLockRec(lockrec::Posting, [&] { lastentrynoRepair(db, dateBound); });
}

} // namespace

qint32 GetLastNoEcr(bool edi, const QString& dateBound, bool repair, platform::db::Database db)
{
    db = lastentrynoDb(db);
    if (edi) {
        QString sql = QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE AVANCE=%1").arg(avance::HeldEdi);
        QList<platform::Variant> parameters;
        if (!dateBound.isEmpty()) {
            sql += QStringLiteral(" AND DATE<=?");
            parameters.append(platform::CDate(platform::Variant(dateBound)));
        }
        sql += QStringLiteral(" ORDER BY NOECR DESC");
        return lastentrynoTopNumber(db, sql, parameters, noecr::HeldBand);
    }
    const qint32 candidate = lastentrynoCandidate(db, dateBound, repair);
    if (candidate <= noecr::HeldBand)
        return candidate;
    lastentrynoRepairUnderLock(db, dateBound);
    return lastentrynoCandidate(db, dateBound, false);
}

qint32 GetLastNoEcrRenum(const QString& dateBound, platform::db::Database db)
{
    return GetLastNoEcr(false, dateBound, true, db);
}

qint32 GetLastNoEcrPosted()
{
    return lastentrynoTopNumber(
        MainDb(),
        QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE AVANCE IS NULL OR AVANCE=%1 ORDER BY NOECR DESC").arg(avance::Posted),
        {}, 0);
}

qint32 GetLastNoEcrAvance()
{
    return lastentrynoTopNumber(MainDb(),
                                QStringLiteral("SELECT TOP 1 NOECR FROM ECR WHERE AVANCE=%1 AND NOECR>0 AND NOECR<%2 "
                                               "ORDER BY NOECR DESC")
                                    .arg(avance::Advance)
                                    .arg(noecr::HeldBand),
                                {}, 0);
}

// "AVANCE+0" keeps the engine off the AVANCE index: nearly every line is posted, so it would read
// the whole year through it and sort it, where walking the order's index down stops at the first line.
QDate GetLastPostedDate()
{
    return lastentrynoTopDate(QStringLiteral("SELECT TOP 1 DATE FROM ECR WHERE (AVANCE IS NULL OR AVANCE+0=%1) AND NOECR<>0 "
                                             "ORDER BY NOECR DESC,NUM DESC")
                                  .arg(avance::Posted));
}

QDate GetLastEcrDate(bool postedOnly)
{
    return lastentrynoTopDate(postedOnly ? QStringLiteral("SELECT TOP 1 DATE FROM ECR WHERE AVANCE+0=%1 ORDER BY DATE DESC")
                                               .arg(avance::Posted)
                                         : QStringLiteral("SELECT TOP 1 DATE FROM ECR ORDER BY DATE DESC"));
}

bool EntryNumberingRepaired()
{
    return lastentrynoRepairedFlag();
}

void ClearEntryNumberingRepaired()
{
    lastentrynoRepairedFlag() = false;
}

} // namespace kvb
