#include "rents/engine/callpayments.h"

#include "accounts/entries/cashingdelay.h"
#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <QDate>
#include <cmath>

namespace kvb {

namespace {

std::vector<CallAmount> callpaymentsCalls(const QString& sql, const QList<platform::Variant>& parameters)
{
    std::vector<CallAmount> calls;
    platform::db::Recordset rs = MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
    for (; !rs.Eof(); rs.MoveNext())
        calls.push_back({qint32(RowNumber(rs, "NUM")), RowNumber(rs, "MT")});
    rs.Close();
    return calls;
}

// The months of one invoicing cycle around the period, in invoicing order: a listed month later in
// the calendar than the period's and listed before it belongs to the year before, an earlier one
// listed after it to the year after.
std::vector<QDate> callpaymentsCycle(const QString& moisFact, const QDate& period)
{
    std::vector<int> months;
    for (int at = 0; at + 2 <= moisFact.size(); at += 3) {
        const int month = moisFact.mid(at, 2).toInt();
        if (month >= 1 && month <= 12)
            months.push_back(month);
    }
    // The position of the period's month; a month not listed stands before the whole list.
    int last = -1;
    for (int j = 0; j < int(months.size()); ++j) {
        if (months[size_t(j)] == period.month())
            last = j;
    }
    std::vector<QDate> cycle;
    for (int j = 0; j < int(months.size()); ++j) {
        int year = period.year();
        if (months[size_t(j)] > period.month() && j < last)
            --year;
        else if (months[size_t(j)] < period.month() && j > last)
            ++year;
        cycle.push_back(QDate(year, months[size_t(j)], 1));
    }
    return cycle;
}

} // namespace

double PaidOnCall(qint32 tenant, qint32 callNum)
{
    const QString posted = QStringLiteral("SELECT SUM(MT) FROM ECR WHERE (AVANCE=0 OR AVANCE IS NULL) AND NUMCPT=? AND NUMLF=?");
    const double old = RoundMtFormat(MainDbNumber(posted + QStringLiteral(" AND DEV=1"), {tenant, callNum})
                                         * Settings().CounterValueRate,
                                     0);
    return RoundMtFormat(old + MainDbNumber(posted + QStringLiteral(" AND (DEV=0 OR DEV IS NULL)"), {tenant, callNum}), 0);
}

double CallsBalance(qint32 tenant, const std::vector<CallAmount>& calls)
{
    double balance = 0;
    for (const CallAmount& call : calls)
        balance = RoundMtFormat(balance + RoundMtFormat(call.mt, 0) - PaidOnCall(tenant, call.num), 0);
    return balance;
}

DueBeyondBalance::DueBeyondBalance(platform::db::Database db) : held_(AllTenantsReceiptsOnDelay(db)) {}

double DueBeyondBalance::Of(qint32 tenant, double totech, double credit, double debit) const
{
    return RoundMtFormat(totech - BalanceLessReceiptsOnDelay(credit, debit, held_.value(tenant, 0.0)), 0);
}

bool HasSoldeAppelsFerm(qint32 farmLease, const QString& period)
{
    platform::db::Recordset lease = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUMLOC, MOISFACT FROM BAILFERM WHERE NUM=?"), platform::db::dbOpenSnapshot, {farmLease});
    if (lease.Eof())
        return false;
    const qint32 tenant = qint32(RowNumber(lease, "NUMLOC"));
    const QString moisFact = RowText(lease, "MOISFACT");
    lease.Close();
    const QString calls = QStringLiteral("SELECT NUM, MT FROM APPELSFERM WHERE NUMBAIL=?");
    if (period.isEmpty()) {
        const std::vector<CallAmount> all = callpaymentsCalls(calls, {farmLease});
        return !all.empty() && std::fabs(CallsBalance(tenant, all)) >= 0.01;
    }
    const QDate month = QDate::fromString(QStringLiteral("01/") + period, QStringLiteral("dd/MM/yyyy"));
    if (!month.isValid())
        return false;
    const std::vector<QDate> cycle = callpaymentsCycle(moisFact, month);
    for (const QDate& each : cycle) {
        const std::vector<CallAmount> due =
            callpaymentsCalls(calls + QStringLiteral(" AND PERIODE=?"), {farmLease, each.toString(QStringLiteral("yyyyMM"))});
        if (std::fabs(CallsBalance(tenant, due)) >= 0.01)
            return true;
    }
    const QDate accounting = QDate::fromString(ReadPref(Pref::DateComptable), QStringLiteral("dd/MM/yyyy"));
    return !cycle.empty() && accounting.isValid()
           && cycle.back().toString(QStringLiteral("yyyyMM")) > accounting.toString(QStringLiteral("yyyyMM"));
}

} // namespace kvb
