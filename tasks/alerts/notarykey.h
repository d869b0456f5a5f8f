// The notary's key that changing the alert recipients requires. No card reader is driven here:
// the login of a notary of the office (profile 4) or of the administrator stands for it, and
// whoever was logged in before stays logged in.
#pragma once

#include <QString>

namespace kvb {

// True when a notary or the administrator gave their password; caption heads the login list.
bool ConfirmNotaryKey(const QString& caption);

} // namespace kvb
