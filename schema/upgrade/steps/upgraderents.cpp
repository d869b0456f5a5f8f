/*
 * Works out what leases owe and what their rent comes to, and writes call lines and lot fields in
 * the open database. The amount due comes from two grouped queries poured into one hash keyed by
 * lease: calls are added, the tenant's entries subtracted, and the result is rounded once at the
 * end. The figures for all leases and for a single one share that path and differ only in the
 * filter and its parameter.
 */
#include "schema/upgrade/steps/upgraderents.h"

#include "core/amounts/amounts.h"
#include "core/leases/leaseperiods.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace kvb {

namespace {

// SUM(MT) of the call lines minus SUM(MT) of the tenant's entries on them, grouped by lease.
const char upgraderentsCalls[] = "SELECT NUMBAIL, SUM(MT) AS TOT FROM APPELS";
// An entry counts only if it refers to the call line and also sits on the tenant account of that
// line's lease.
const char upgraderentsPaid[] = "SELECT APPELS.NUMBAIL AS NUMBAIL, SUM(ECR.MT) AS TOT FROM APPELS, BAIL, ECR "
                                "WHERE APPELS.NUMBAIL=BAIL.NUM AND ECR.NUMLF=APPELS.NUM AND ECR.NUMCPT=BAIL.NUMLOC";

void upgraderentsAdd(QHash<qint32, double>& totals, const QString& sql, double sign,
                     const QList<platform::Variant>& parameters)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext()) {
        // A lease not yet in the hash starts at 0, so calls of 1200 then entries of 900 leave 300.
        totals[qint32(NumberOrZero(rs.Value(u"NUMBAIL")))] += sign * NumberOrZero(rs.Value(u"TOT"));
    }
}

QHash<qint32, double> upgraderentsTotals(const QString& where, const QList<platform::Variant>& parameters)
{
    QHash<qint32, double> totals;
    // The calls query has no WHERE of its own, while the other already has one and takes where as
    // a further AND. Both filters hold one question mark, so the same parameter list serves both.
    const QString callsWhere = where.isEmpty() ? QString() : QStringLiteral(" WHERE NUMBAIL=?");
    upgraderentsAdd(totals, QLatin1String(upgraderentsCalls) + callsWhere + QStringLiteral(" GROUP BY NUMBAIL"), 1.0,
                    parameters);
    upgraderentsAdd(totals, QLatin1String(upgraderentsPaid) + where + QStringLiteral(" GROUP BY APPELS.NUMBAIL"), -1.0,
                    parameters);
    for (double& total : totals)
        total = RoundMtFormat(total, 0);
    return totals;
}

} // namespace

QHash<qint32, double> LeaseTotalsDue()
{
    return upgraderentsTotals(QString(), {});
}

double LeaseTotalDue(qint32 numBail)
{
    // A lease without call lines or entries has no key in the hash and gives 0.
    return upgraderentsTotals(QStringLiteral(" AND APPELS.NUMBAIL=?"), {numBail}).value(numBail, 0.0);
}

void UpdateLeaseRentTotals()
{
    QList<qint32> leases;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM BAIL"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        leases.append(qint32(platform::CLng(rs.Value(0))));
    rs.Close();
    for (const qint32 lease : leases)
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET TOTNORMAL=? WHERE NUM=?"), {UpgradeLeaseRentTotal(lease), lease});
}

double MonthlyDutyThreshold()
{
    // With the parameter at 12000, the threshold is 1000 a month.
    return RoundMtFormat(ParseMt(PrefText(76)) / 12.0, 0);
}

void AppendCallLine(qint32 numBail, const QString& lib, const QString& code, double mt)
{
    const platform::Variant last =
        FirstValue(QStringLiteral("SELECT MAX(ORDRE) AS LAST FROM APPELS WHERE NUMBAIL=?"), QStringLiteral("LAST"), {numBail});
    // A highest ORDRE of 4 gives 5; a lease with no line yet starts at 1.
    const int ordre = int(NumberOrZero(last)) + 1;
    MainDb().Execute(QStringLiteral("INSERT INTO APPELS (NUMBAIL, LIB, CODE, MT, ORIGINE, ORDRE) VALUES (?, ?, ?, ?, 1, ?)"),
                     {numBail, lib, code, mt, ordre});
}

void UpdateFirstLotOfLease(qint32 numBail, const QString& assignments, const QList<platform::Variant>& values)
{
    const platform::Variant firstLot = FirstValue(QStringLiteral("SELECT NUMLOT FROM BAIL_LOT WHERE NUMBAIL=? ORDER BY NUM"),
                                                  QStringLiteral("NUMLOT"), {numBail});
    // The lot number is appended last because its question mark closes the statement; values must
    // follow the order of those in assignments.
    if (!firstLot.isEmpty())
        MainDb().Execute(QStringLiteral("UPDATE LOT SET ") + assignments + QStringLiteral(" WHERE NUM=?"),
                         QList<platform::Variant>(values) << firstLot);
}

int LeaseMonthsOrLog(qint32 step, int periodicite, const QString& noBail)
{
    const int months = GetMoisPeriode(periodicite);
    // Only logged, not raised: the caller has to test for 0 before dividing.
    if (months == 0)
        LogUpgradeError(step, QStringLiteral("Bail ") + noBail + QStringLiteral(" passé : périodicité sans mois"), 0, QString());
    return months;
}

} // namespace kvb
