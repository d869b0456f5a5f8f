// The type of an accounting day: 0 normal, 1 simplified, 2 never closed. Parameter 349 holds the
// type of the current day; each daily closing stores it in its CLOJ row, and TYPEJOURNEE2 gives
// every row the final type of its date (the type of the date's last closing).
#pragma once

#include <QDate>

namespace kvb {

namespace daytype {
constexpr int Normal = 0;
constexpr int Simplified = 1;
constexpr int NotClosed = 2;
} // namespace daytype

// The TYPEJOURNEE of the date's last closing row (by NOECR); 2 when the date was never closed.
// entryNumber -1 takes every row of the date; 0 or more only the rows closed at or before that
// entry number. Fills TYPEJOURNEE2 first.
int GetTypeJournee(const QDate& date, qint32 entryNumber = -1);

// Gives each CLOJ row whose TYPEJOURNEE2 is Null the TYPEJOURNEE of its date's last row; rows
// already filled keep their value.
void FillTypeJournee2();

} // namespace kvb
