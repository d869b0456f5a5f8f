#include "closing/purges/leasepurges.h"

#include "accounts/records/rowvalues.h"
#include "core/files/progress/scopedprogress.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "rents/data/lotvacancy.h"
#include "rents/engine/callpayments.h"

#include <QList>
#include <QMap>
#include <cmath>
#include <vector>

namespace kvb {

namespace {

using platform::db::dbFailOnError;
using platform::db::dbOpenSnapshot;

void leasepurgesRun(const QString& sql, const QList<platform::Variant>& parameters = {})
{
    MainDb().Execute(sql, parameters, dbFailOnError);
}

// The first column of each row, as NUMs.
QList<qint32> leasepurgesNums(const QString& sql, const QList<platform::Variant>& parameters = {})
{
    QList<qint32> nums;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        nums.append(qint32(RowNumber(rs, "NUM")));
    rs.Close();
    return nums;
}

// Runs the delete only when its select finds something, as the closing does for each kind.
void leasepurgesWhenAny(const QString& select, const QString& remove)
{
    if (MainDbHasRows(select))
        leasepurgesRun(remove);
}

bool leasepurgesReceiptAwaits(qint32 tenant, qint32 call)
{
    return MainDbHasRows(QStringLiteral("SELECT TOP 1 RECUDELAI.NUM FROM RECUDELAI, ECR WHERE RECUDELAI.PIECE=ECR.PIECE AND "
                                        "RECUDELAI.NOECR=ECR.NOECR AND RECUDELAI.NUMLOC=? AND ECR.NUMCPT=? AND ECR.NUMLF=? AND "
                                        "(ECR.AVANCE=0 OR ECR.AVANCE IS NULL)"),
                         {tenant, tenant, call});
}

} // namespace

void PurgeSettledFarmCalls(ScopedProgress& progress)
{
    struct FarmLease {
        qint32 num, tenant;
    };
    std::vector<FarmLease> leases;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NUMLOC FROM BAILFERM ORDER BY NOBAIL"), dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        leases.push_back({qint32(RowNumber(rs, "NUM")), qint32(RowNumber(rs, "NUMLOC"))});
    rs.Close();
    qint64 done = 0;
    for (const FarmLease& lease : leases) {
        progress.SetShare(QStringLiteral("Baux fermages - "), done++, qint64(leases.size()), QStringLiteral("###.00 %"));
        QMap<QString, std::vector<CallAmount>> periods;
        platform::db::Recordset calls = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM, MT, PERIODE FROM APPELSFERM WHERE NUMBAIL=? ORDER BY PERIODE"), dbOpenSnapshot,
            {lease.num});
        for (; !calls.Eof(); calls.MoveNext())
            periods[RowText(calls, "PERIODE")].push_back({qint32(RowNumber(calls, "NUM")), RowNumber(calls, "MT")});
        calls.Close();
        for (auto period = periods.cbegin(); period != periods.cend(); ++period) {
            if (std::fabs(CallsBalance(lease.tenant, period.value())) > 0.01)
                continue;
            bool pending = false;
            for (const CallAmount& call : period.value())
                pending = pending || leasepurgesReceiptAwaits(lease.tenant, call.num);
            const QString monthYear = period.key().right(2) + u'/' + period.key().left(4);
            if (pending || HasSoldeAppelsFerm(lease.num, monthYear))
                continue;
            leasepurgesRun(QStringLiteral("DELETE * FROM APPELSFERM WHERE PERIODE=? AND NUMBAIL=?"), {period.key(), lease.num});
            leasepurgesRun(QStringLiteral("DELETE * FROM FACTFERM WHERE PERIODE=? AND NUMBAIL=?"), {period.key(), lease.num});
        }
    }
}

void PurgeFinishedRentLeases(ScopedProgress& progress, const QDate& reopening)
{
    progress.SetText(QStringLiteral("Recherche des baux-loyers terminés..."));
    const QDate limit = reopening.addMonths(-int(platform::Val(ReadPref(Pref(336)))));
    struct RentLease {
        qint32 num, tenant;
    };
    std::vector<RentLease> ended;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NUMLOC FROM BAIL WHERE DTFIN<? ORDER BY NOBAIL"), dbOpenSnapshot, {limit});
    for (; !rs.Eof(); rs.MoveNext())
        ended.push_back({qint32(RowNumber(rs, "NUM")), qint32(RowNumber(rs, "NUMLOC"))});
    rs.Close();
    std::vector<qint32> finished;
    for (const RentLease& lease : ended) {
        std::vector<CallAmount> calls;
        platform::db::Recordset due = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM, MT FROM APPELS WHERE NUMBAIL=? ORDER BY ORDRE DESC"), dbOpenSnapshot, {lease.num});
        for (; !due.Eof(); due.MoveNext())
            calls.push_back({qint32(RowNumber(due, "NUM")), RowNumber(due, "MT")});
        due.Close();
        if (lease.num >= 1 && (calls.empty() || std::fabs(CallsBalance(lease.tenant, calls)) <= 0.01))
            finished.push_back(lease.num);
    }
    progress.SetText(QStringLiteral("Suppression des baux terminés..."));
    for (const qint32 lease : finished) {
        for (const char* table : {"BAIL WHERE NUM", "APPELS WHERE NUMBAIL", "QUITTANCES WHERE NUMBAIL"})
            leasepurgesRun(QStringLiteral("DELETE * FROM ") + QLatin1String(table) + QStringLiteral("=?"), {lease});
    }
}

void PurgeLeftLeaseRecords(ScopedProgress& progress)
{
    const QString orphanRows = QStringLiteral("DELETE * FROM INDIV WHERE NUMPROP NOT IN (SELECT NUM FROM CPT)");
    leasepurgesRun(orphanRows);
    progress.SetText(QStringLiteral("Suppression des locataires partis..."));
    leasepurgesWhenAny(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4111' AND NUM NOT IN "
                                      "(SELECT BAIL.NUMLOC FROM BAIL,CPT WHERE CPT.NUM=BAIL.NUMLOC)"),
                       QStringLiteral("DELETE * FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4111' AND NUM NOT IN (SELECT "
                                      "BAIL.NUMLOC FROM BAIL,CPT WHERE CPT.NUM=BAIL.NUMLOC)"));
    progress.SetText(QStringLiteral("Recherche des lots à supprimer..."));
    QList<qint32> vacant;
    for (const qint32 lot : leasepurgesNums(QStringLiteral("SELECT NUM FROM LOT WHERE CLOSUP=1"))) {
        QString occupancy;
        if (lot > 0 && IsLotVacant(lot, occupancy))
            vacant.append(lot);
    }
    progress.SetText(QStringLiteral("Suppression des lots inutilisés..."));
    for (const qint32 lot : vacant)
        leasepurgesRun(QStringLiteral("DELETE * FROM LOT WHERE NUM=?"), {lot});
    progress.SetText(QStringLiteral("Suppression des propriétaires partis..."));
    leasepurgesWhenAny(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4112' AND NUM NOT IN "
                                      "(SELECT LOT.NUMPROP FROM LOT,CPT WHERE CPT.NUM=LOT.NUMPROP)"),
                       QStringLiteral("DELETE * FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4112' AND NUM NOT IN (SELECT "
                                      "NUMPROP FROM BAIL WHERE NUMPROP=CPT.NUM) AND NUM NOT IN (SELECT LOT.NUMPROP FROM "
                                      "LOT,CPT WHERE CPT.NUM=LOT.NUMPROP) AND NUM NOT IN (SELECT NUMCPT FROM INDIV)"));
    progress.SetText(QStringLiteral("Suppression des immeubles inutiles..."));
    leasepurgesWhenAny(QStringLiteral("SELECT TOP 1 NUM FROM IMMEUBLE WHERE NUM NOT IN (SELECT LOT.NUMIMM FROM LOT,IMMEUBLE "
                                      "WHERE IMMEUBLE.NUM=LOT.NUMIMM)"),
                       QStringLiteral("DELETE * FROM IMMEUBLE WHERE NUM NOT IN (SELECT LOT.NUMIMM FROM LOT,IMMEUBLE WHERE "
                                      "IMMEUBLE.NUM=LOT.NUMIMM)"));
    progress.SetText(QStringLiteral("Suppression des décomptes de charges..."));
    leasepurgesRun(QStringLiteral("DELETE * FROM CH_BAIL"));
    progress.SetText(QStringLiteral("Recherche des fermages terminés..."));
    QList<qint32> ended;
    for (const qint32 lease : leasepurgesNums(QStringLiteral("SELECT NUM FROM BAILFERM WHERE TERMINE=1"))) {
        if (lease >= 1 && !HasSoldeAppelsFerm(lease, QString()))
            ended.append(lease);
    }
    progress.SetText(QStringLiteral("Suppression des fermages terminés..."));
    for (const qint32 lease : ended) {
        for (const char* table : {"BAILFERM WHERE NUM", "APPELSFERM WHERE NUMBAIL", "FACTFERM WHERE NUMBAIL"})
            leasepurgesRun(QStringLiteral("DELETE * FROM ") + QLatin1String(table) + QStringLiteral("=?"), {lease});
    }
    progress.SetText(QStringLiteral("Suppression détails d'impôts..."));
    leasepurgesRun(QStringLiteral("DELETE * FROM DETAILIMPOT WHERE NUMFACT NOT IN (SELECT FACTFERM.NUM FROM FACTFERM)"));
    progress.SetText(QStringLiteral("Suppression des locataires-fermages partis..."));
    leasepurgesWhenAny(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4113' AND NUM NOT IN "
                                      "(SELECT BAILFERM.NUMLOC FROM BAILFERM,CPT WHERE CPT.NUM=BAILFERM.NUMLOC)"),
                       QStringLiteral("DELETE * FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4113' AND NUM NOT IN (SELECT "
                                      "BAILFERM.NUMLOC FROM BAILFERM,CPT WHERE CPT.NUM=BAILFERM.NUMLOC)"));
    progress.SetText(QStringLiteral("Suppression des propriétaires-fermages sans bail..."));
    leasepurgesWhenAny(QStringLiteral("SELECT TOP 1 NUM FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4114' AND NUM NOT IN "
                                      "(SELECT BAILFERM.NUMPROP FROM BAILFERM,CPT WHERE CPT.NUM=BAILFERM.NUMPROP)"),
                       QStringLiteral("DELETE * FROM CPT WHERE DEBIT=0 AND CREDIT=0 AND CLASSE='4114' AND NUM NOT IN (SELECT "
                                      "BAILFERM.NUMPROP FROM BAILFERM,CPT WHERE CPT.NUM=BAILFERM.NUMPROP) AND NUM NOT IN "
                                      "(SELECT NUMCPT FROM INDIV)"));
    leasepurgesRun(orphanRows);
}

} // namespace kvb
