// The history of the dormant-account follow-up (VORELIHISTO): one row per action taken on an
// account, with the account's totals before it.
#pragma once

#include <QString>

namespace kvb {

// Actions of the history rows.
namespace voreliaction {
constexpr int PostponedToDate = 0;
constexpr int Transferred = 1;
constexpr int NextDay = 2;
constexpr int Later = 3;
constexpr int MovedToNewDo = 101;
} // namespace voreliaction

// Adds the row of account num on the accounting day, its DERNMVT copied; ACTION_DATE only when
// dateText ("DD/MM/YYYY") is a date. Nothing when the account no longer exists.
void AddVoreliHisto(qint32 num, double debit, double credit, qint32 runNoEcr, qint32 actionNoEcr, int action,
                    const QString& dateText, const QString& reason);

} // namespace kvb
