// The check of an e-mail address typed by a user before mail goes to it.
#pragma once

#include <QString>

namespace kvb {

// True for local part + "@" + domain, one "@" only, without blank, ":", "," or ";", neither part
// beginning or ending with ".", a domain longer than 2 characters whose last part (up to the
// first empty one) is longer than 1 character.
bool IsEmailValid(const QString& address);

} // namespace kvb
