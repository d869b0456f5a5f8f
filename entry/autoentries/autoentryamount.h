// The amount field of the automatic-entry dialogs: a trailing sign moved to the front, the
// amount bounded and read, then shown in the amounts format.
#pragma once

#include <QString>
#include <optional>

namespace kvb {

// The amount written in the amounts format; nothing when it is not valid: beyond MaxMtAllowed
// of that kind (1 the transfer dialogs, 2 the balance by profit or loss), or unreadable (0 from
// a text other than "0" and "0,00").
std::optional<QString> NormaliseAutoEntryAmount(const QString& typed, int kind);

// ValidMtBox: the same with kind 2, an amount led or followed by the other currency's letter
// being converted into the books' currency first ("100F" is 15,24 in euro books).
std::optional<QString> ValidMtBoxAmount(const QString& typed);

// The refusal of a profile-5 user's entry that leaves the debited client with balance debited
// beyond the user's debit threshold; empty when allowed.
QString DebitThresholdRefusal(double debited);

} // namespace kvb
