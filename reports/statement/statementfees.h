// The lines of a fee invoice as the statement folds them: a title line of zero amount whose piece
// begins "A" or "F", followed by lines whose labels begin with the fee account's number and " - ".
#pragma once

#include <QString>

namespace kvb {

// The label without the cancellation or "dès le" prefix that comes before its first "-".
QString CleanFeeLineLabel(const QString& label);

// The number of the fee account that begins at position `from` of the cleaned label (six digits when
// the label opens with a six-digit number, eight otherwise), followed by " - "; "" when none.
QString FeeLineAccountAt(const QString& cleaned, qsizetype from);

// The label holds a fee account number at some position.
bool HoldsFeeLineAccount(const QString& label);

// A title line of a fee invoice: amount zero, piece beginning "A" or "F".
bool IsFeeGroupHeader(double mt, const QString& piece);
bool IsFeePiece(const QString& piece);

} // namespace kvb
