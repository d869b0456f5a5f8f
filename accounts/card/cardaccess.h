// Who may see an account's card or lines. The same refusal on every way to an account: opening
// it, the next and previous moves of its window, the list view and the commands of other windows.
#pragma once

#include <QString>

namespace kvb {

// An auxiliary account of a class beginning "46", or marked confidential, needs the right to the
// general and confidential accounts; so does a general account, except one beginning "54" for a
// user of the collaborator profile. A refusal shows the access message (VerifDroitAcces).
bool MayOpenAccount(const QString& classe, int confidentiel, const QString& ncpt);

} // namespace kvb
