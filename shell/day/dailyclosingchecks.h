// The checks, texts and records of the daily closing that need no window: the balance of the
// clearing account 41430000, the overdue activity declaration, the simplified day turned normal,
// and what a confirmed or abandoned closing writes.
#pragma once

#include "shell/day/pendingchecks.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace kvb {

// "Le compte 41430000 présente un solde de …" when the general account 41430000 has a balance
// other than 0; "" otherwise.
QString ClearingAccountQuestion(const QString& currencyLabel);

// The previous period's declaration is overdue on today (compared as YYYYMMDD): its message.
bool DapAntOverdue(const DapAntDue& due, const QDate& today);
QString DapAntOverdueMessage(const DapAntDue& due);

// Entries were posted since the last closing (the last posted number is not parameter 4).
bool PostedSinceLastClosing();

// "Duplicatas du <first> au <last>".
QString DuplicatesTitle(const QString& first, const QString& last);
// The days of a duplicate by dates that hold posted entries, or the entry range when it holds
// some: the bounds each call of the closing prints gets.
std::vector<std::pair<QString, QString>> DuplicateRuns(const QString& first, const QString& last);

// The question that confirms the closing once the prints are out.
QString ClosingConfirmQuestion(bool remoteRentExport, int profile);

// Line C of the accounting date into TDBALERTE (the row added when missing).
void RecordLineC(const QDate& accountingDate, double lineC);

// A confirmed closing: the date of the last closing, the account list counter when accounts
// changed, the last entry closed.
void RecordDailyClosing(const QDate& today);

// The day's closing record (addRow: its CLOJ row and filed prints) and RecordDailyClosing in one
// transaction: a closing number is never taken without the last entry it closed, nor the reverse.
void RecordClosedDay(const std::function<void()>& addRow, const QDate& today);

// An abandoned closing makes the printed transfer notices printable again.
void AbandonNotices(const QStringList& notices);

} // namespace kvb
