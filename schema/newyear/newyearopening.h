// Entry 1 of a new office's year: the carry-forward an annual closing leaves, here of an office
// that has no balance yet. The office's own entries are numbered after it, and the prints and
// runs that leave the year's entry 1 out leave out this alone.
#pragma once

#include "platform/db/files/database.h"

#include <QDate>
#include <QString>

namespace kvb {

// The account that holds the carry-forward when there is nothing to carry.
inline const QString NewYearOpeningAccount = QStringLiteral("12000000");

// Writes entry 1, dated reopening, as one carry-forward line of no amount on the opening account
// ("R*" and its title), already centralised as the closing's centralisation leaves it; nothing
// when the year already holds an entry 1 or lacks the account.
void WriteNewYearOpening(platform::db::Database& db, const QDate& reopening);

// Entry 1 dated reopening.
void WriteNewYearOpeningDate(platform::db::Database& db, const QDate& reopening);

} // namespace kvb
