// The consignment accounts (class 4119) and the journal of the new deposit account at the CDC are
// moved only through the consignment dialogs of the automatic entries: typed anywhere else they
// are refused, unless a technician session is open or the technician, Ctrl held, is admitted.
#pragma once

#include <QString>

namespace kvb {

// True when the account of that code may be used; a 4119 account is refused with its message.
bool Allow4119Saisie(const QString& code);

// True when the journal of that code may be used; the new deposit-account journal is refused
// with its message.
bool AllowJlDOSaisie(const QString& journal);

} // namespace kvb
