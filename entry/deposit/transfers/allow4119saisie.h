// The consignment accounts (class 4119) are moved only through the consignment dialogs of the
// automatic entries: typed anywhere else they are refused, unless a technician session is open.
#pragma once

#include <QString>

namespace kvb {

// True when the account of that code may be used; a 4119 account is refused with its message.
bool Allow4119Saisie(const QString& code);

} // namespace kvb
