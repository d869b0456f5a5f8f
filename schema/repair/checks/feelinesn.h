// The amounts of the fee lines whose account ends with "N", computed again from their quantity,
// series and price under the tariff of their note's date, in the office's database and in the
// closed-year copies of the same database (the technical utilities' "Calcul des lignes en 'N'...").
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// Each such line of db: QTBASE * SERIE * PRIX (a zero factor when QTBASE is empty) at the note's
// date, rounded to the amount format, raised to the minimum its MIN names, rounded to whole units
// on a stamp or registration account (44211…, 4422…) with a price; a line without any of the
// three is left alone.
void RecalcTaxeLignesN(platform::db::Database db);

// RecalcTaxeLignesN on "Kvb.mdb" of the data folder, then on each "ANT\KVB*.MDB" of the open
// database's base name.
void RecalcLignesN();

} // namespace kvb
