// The states of a transfer request (ETAT of VIREMENTS and VRTVALID) and what is read from them.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

enum class VrtEtat : int {
    Pending = 0,          // not yet sent (Null too); shown as the codes in quotes below
    Executed = 1,         // "OK": answer 1500
    Refused = 2,          // "KO": answer 1510, the entry is reversed
    Suspended = 3,        // "BA": the debited account would be overdrawn, answer 1520
    Waiting = 4,          // "AT": taken, waiting for the CDC's account system, answer 1530
    TechnicalError = 98,  // "ERR": ERR_TECH
    FunctionalError = 99, // "ERR": ERR_FONCT
    Deleted = -1,         // "SUPPR.": set aside by a user
    FoundAccepted = -100, // while the validation window starts: accepted at the CDC, not posted
};

// IsVrtDgiOk: the row (of VIREMENTS or VRTVALID) is an executed transfer to the tax office: ETAT
// 1 and "NOMCLEEXT=DGI" in the component's answer AOTXT.
bool IsVrtDgiOk(const platform::db::Recordset& row);

// HasPendingVrt: a transfer not yet sent waits in VIREMENTS: AVANCE 9 (advance) or 2 (held), ETAT
// 0 or Null.
bool HasPendingVrt(bool advance);

} // namespace kvb
