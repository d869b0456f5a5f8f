// The re-authentication a validator's limits ask for before a sending: the reason, then the
// "AUTHENTICATE" exchange with the EDI component and the compare of the DN it read on the key.
#pragma once

#include "transfers/validation/habilitation.h"

#include <QString>
#include <functional>

namespace kvb {

// Why the validator must show his key again for a transfer of this amount and type number ("" when
// he need not): above his amount limit, a type among his operation codes, or forced every time.
// The later reason replaces the earlier one. None before EDI version 8.3.
QString ReauthenticationReason(const Habilitation& who, double amount, int typeNo);

// The identity in a DN answered by the component: the text between its first "(" and the next ")"
// when it holds both, trimmed.
QString DnOfAnswer(const QString& dn);

// Runs the procedure for a reason (none: passed at once). Outside demonstration mode it runs
// whatever KVB.INI [PARAM] AUTHENTICATE says. False when the sending is refused, with the text to
// show in message ("" when nothing is to be shown). showWaiting, when given, shows the validator
// whose key the component waits for, and why, while it reads the key ("" hides it).
bool Reauthenticate(const Habilitation& who, const QString& reason, QString& message,
                    const std::function<void(const QString&)>& showWaiting = {});

} // namespace kvb
