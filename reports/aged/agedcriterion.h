// The dating rules of the aged balance: the last-movement criterion (a range or one date), the
// titles it gives, and the thresholds and alert levels of the lists of client accounts to transfer
// to the deposit office. The last movement itself is reports/ledger/lastmovements'.
#pragma once

#include <QDate>
#include <QString>
#include <array>

namespace kvb {

// "upper TAB lower" (kept when lower < date <= upper) or one upper bound (kept when date <= it).
struct AgedCriterion {
    QDate upper;
    QDate lower; // invalid: a single date

    static AgedCriterion Parse(const QString& text);
    bool Keeps(const QDate& lastMovement) const;
    // "Balance agée entre le … et le … des comptes " or "Balance agée au … des comptes ".
    static QString Title(const QString& text);
};

// The alert horizons of the deposit-office follow-up, most distant first.
constexpr std::array<int, 3> AlertHorizonDays{20, 8, 1};

// T(n): the accounting date plus n days, minus three months.
QDate TransferThreshold(const QDate& accountingDate, int days);

// The alert level of a last movement: 3 when not after T1, 2 when not after T8, 1 when not after
// T20, 0 otherwise.
int TransferAlertLevel(const QDate& accountingDate, const QDate& lastMovement);

// Whether the list of the accounts to transfer within `days` holds an account: not after T(days),
// less what the next shorter horizon lists when T(days) is one of the horizons' thresholds.
bool TransferListKeeps(const QDate& accountingDate, int days, const QDate& lastMovement);

} // namespace kvb
