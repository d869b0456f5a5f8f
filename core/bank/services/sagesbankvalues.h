// Whether four bank-detail values are those of a land-registry or tax service of the reference
// database.
#pragma once

#include <QString>

namespace kvb {

// True when table SAGES of the reference database has a row whose CDBQ, CDGUI, COMPTE2 and CLE2
// are the four values. The rows stored with trailing blanks in those fields are first saved
// trimmed, so that details typed without them are found. False when the reference database is
// closed or damaged.
bool ExistsSagesBank2(const QString& bank, const QString& branch, const QString& account, const QString& key);

} // namespace kvb
