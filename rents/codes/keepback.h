// The amounts of an owner account that stay at the office instead of being remitted: reserves,
// and the charges or taxes of lots set to keep them.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// True when an owner-account line with this code on this lot stays at the office. Trailing TABs
// of the code are ignored; "RSV" always stays; on a lot that does not exist nothing else does.
bool IsMtAGarder(const QString& code, qint32 lotNum);

// The same for a line read with its lot's flags (LOT.NUM, GARDECH and GARDEDB of a left join; a
// Null lot number when the lot does not exist): no query per line.
bool IsMtAGarderRow(const platform::Variant& code, const platform::Variant& lotNum, const platform::Variant& gardech,
                    const platform::Variant& gardedb);

// The sum of the amounts kept back on the owner account up to the entry line entryNum included,
// old-currency lines converted, in the amount format.
double SumMtAGarder(qint32 ownerNum, qint32 entryNum);

} // namespace kvb
