// The eight-character account numbers: the rule that turns an old six-character number (or a
// root) into its eight-character form, and the widening of the fields that hold them.
#pragma once

#include "platform/db/files/database.h"

#include <QString>

namespace kvb {

// The eight-character form of an account number. A number of seven characters or more is
// already converted and comes back unchanged, so the rule runs at most once on each number. The
// marker letters "X", "Y", "N" ending a shorter number stay at its end.
QString ConvertNcpt8(const QString& number);

// Widens CPT.NCPT and LIGNES_TAXE.CPT to Text(8) in place (their indexes made again) and sets
// parameter 302 to "1" in that database.
void WidenNcpt8(platform::db::Database db);

} // namespace kvb
