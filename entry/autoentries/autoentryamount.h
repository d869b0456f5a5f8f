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

// An amount box that takes the other currency, once left: its value in the books' currency and, for
// an amount typed with the other currency's letter (leading or trailing, either case), the head the
// object takes («F1 000,00/»): the letter and the amount as typed. Nothing when the amount typed is
// not valid for NormaliseAutoEntryAmount of that kind.
struct OtherCurrencyBoxAmount {
    QString shown;
    QString prefix;
};
std::optional<OtherCurrencyBoxAmount> NormaliseOtherCurrencyBoxAmount(const QString& typed, int kind);

// ValidMtBox: NormaliseAutoEntryAmount with kind 2, an amount led or followed by the other
// currency's letter being converted into the books' currency before it is bounded ("100F" is
// 15,24 in euro books).
std::optional<QString> ValidMtBoxAmount(const QString& typed);

// The refusal of a profile-5 user's entry that leaves the debited client with balance debited
// beyond the user's debit threshold; empty when allowed.
QString DebitThresholdRefusal(double debited);

} // namespace kvb
