// The sharing of the interest the CDC paid on the old deposit account over the 4119 accounts:
// each account's balance is cut into segments of constant balance over the period, each
// segment weighs balance × days, and the amount received is shared in proportion to those
// weights. Pure computation: the caller reads the lines and posts the shares.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace kvb {

// One posted line of a 4119 account, in the order NOECR, NUM.
struct CdcInterestLine {
    qint32 noEcr = 0;
    QDate date;
    int dev = 0; // 1: former currency; 2 and 3: the currency switch-over lines
    double mt = 0;
};

// A run of days with one balance: days are last − first; product is days × the balance.
struct CdcInterestSegment {
    QDate first;
    QDate last;
    double balance = 0;
    double product = 0;
};

// What the walk needs besides the lines. modeCounts says whether a line lies on the old DO's side
// of the account's migration point (always true outside the new-DO mode); counterRate converts
// an amount of the former currency.
struct CdcInterestPeriod {
    QDate from;
    QDate to;
    double counterRate = 1;
    std::function<bool(const CdcInterestLine&)> modeCounts;
};

// The segments of one account over the period, rows of zero balance left out.
QList<CdcInterestSegment> CdcInterestSegments(const QList<CdcInterestLine>& lines, const CdcInterestPeriod& period);

// The migration-point test of a new-DO account: a line counts when it comes at or before the
// migration entry or is dated before the migration day. migNo below 1 means no migration point:
// then only an old-DO account (oldDoAccount) earns, on all its lines.
bool CdcInterestBeforeMigration(const CdcInterestLine& line, qint32 migNo, const QDate& migDate, bool oldDoAccount);

// The shares of received over rows of these products, each rounded to the amount precision:
// negative shares become 0; with a total of 0 or below every share is 0 (shown empty); the
// rounding remainder goes to the last row with a positive share that stays 0 or above, else to
// the first row.
QList<double> CdcInterestShares(const QList<double>& products, double received);

// The caption of "exclude settled accounts" after a computation that counted settledRows rows of
// settled accounts.
QString CdcExcludeSettledCaption(bool ticked, int settledRows, bool newDoMode);

} // namespace kvb
