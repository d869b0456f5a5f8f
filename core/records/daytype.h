// The type of an accounting day as its daily closings recorded it (table CLOJ): 0 normal,
// 1 simplified, and 2 for a date that was never closed.
#pragma once

#include <QDate>

namespace kvb {

// Fills TYPEJOURNEE2 of every closing row where it is Null with the TYPEJOURNEE of the last
// closing row (by NOECR) of its date; rows already filled keep their value.
void FillTypeJournee2();

// entryNumber -1: the whole day. The TYPEJOURNEE of the date's last closing row by NOECR, 2 when
// the date has none.
int GetTypeJournee(const QDate& date, int entryNumber = -1);

} // namespace kvb
