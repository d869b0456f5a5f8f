// The client account of a fee note, as "Nouvelle taxe..." and the template editor look it up: the
// account search in its fee mode, straight to the answer when one account matches.
#pragma once

#include <QString>

namespace kvb {

// The account NUM; -1 nothing found, 0 given up, -2 "Nouveau..." (offered only with allowNew).
// The text is a bound search value, used as typed.
qint32 FindCptForTaxe(const QString& text, bool allowNew);

} // namespace kvb
