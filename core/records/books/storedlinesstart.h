// Where the histories of stored bank lines begin: the print log of receipts and letter-cheques and the
// CDCNet-EDI transfer history both start there.
#pragma once

#include <QString>

namespace kvb {

// The year's reopening date (parameter 58), or the start of the stored bank lines and log (parameter
// 218) when that is later; as read, DD/MM/YYYY.
QString StoredLinesStartText();

} // namespace kvb
