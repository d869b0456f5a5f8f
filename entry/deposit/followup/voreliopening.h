// What the follow-up window checks and reads when it opens: the CDC journals and the accounts it
// posts to, the minimum of accounts to transfer per day, the automatic labels handed to its list,
// and the file names of its records in "EDI-LOG\VORELI\".
#pragma once

#include <QString>

namespace kvb {

// The follow-up's functions, from the automatic-entry menu's items 15, 16 and 17.
namespace vorelifunction {
constexpr int OldToNew = 1;
constexpr int Dormant = 2;
constexpr int DormantOfTheDay = 3;
} // namespace vorelifunction

// The office is one the follow-up serves, as its menu items check at the click: parameter 104 at
// 0, not in the CFP-franc area (postcode "98…"), a CDCNet-EDI subscriber, neither a chamber nor
// a partner office.
bool VoreliServesOffice();

// The refusal when a CDC journal is not set in the parameters (the last of DCN, old and new DO
// named), or when journal 41, the DCN, the new DO journal or the account 58000000 does not
// exist; empty when the window may open.
QString VoreliJournalsRefusal();

// The transitional period is over: parameter 426 holds a date.
bool VoreliTransitionEnded();
// Parameters 426 and 432 as the list receives them.
QString VoreliTransitionEnd();
QString VoreliAvenant4Date();

// Parameter 361 for the old-to-new move, 362 for the dormant accounts (−1 when opened by hand);
// 9999 once the transitional period is over.
int VoreliMinimumPerDay(int function);

// The automatic labels with a code and a text, "CODELIB-LIB" separated by character 13.
QString VoreliLibAutoText();

// "<data folder>EDI-LOG\VORELI\YYYYMMDD-hhmmss" + suffix (accounting date, time now), the folder
// made when missing.
QString VoreliRecordPath(const QString& suffix);

} // namespace kvb
