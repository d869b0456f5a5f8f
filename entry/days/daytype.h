// The type of an accounting day: 0 normal, 1 simplified, 2 never closed. Parameter 349 holds the
// type of the current day; each daily closing stores it in its CLOJ row, and TYPEJOURNEE2 gives
// every row the final type of its date (the type of the date's last closing).
#pragma once

#include "core/records/books/daytype.h"

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

// A line of the date (any state) typed by a user of profile 1 or by the administrator.
bool HasEcrComptable(const QDate& date);
// A line of the date typed by a user of profile 5.
bool HasEcrCollaborateur(const QDate& date);

// The information box telling that the day will stay simplified.
void ShowMsgJourneeSimplifiee(const QDate& date);

// The main window's one-second timer, run once after a posting changed the day type so that its
// caption and menus follow at once; installed by the program, none in the tests.
void InstallDayTypeRefresh(std::function<void()> refresh);
void RefreshDayType();

// Before a month change (isAnnualClosing false) or an annual closing, when the last closed day
// is simplified: offers to post a zero entry on the current day so that it closes as a normal
// day. True when the entry was posted (parameter 349 is then "0").
bool CheckJourneeSimplifiee(const QDate& lastClosedDate, bool isAnnualClosing);

} // namespace kvb
