// The coded fields of a lot (LOT) with their captions, and the values a new lot starts with.
// The lot's tax regime and "Loyer indexable" share the lease's lists (leasecodes.h).
#pragma once

#include "rents/data/leasecodes.h"

namespace kvb {

QList<CodeCaption> ReversementCodes(); // GARDECH, GARDEDB: 0 keep at the office, 1 remit
QList<CodeCaption> HonoCodes();        // HONO: 0 the owner's rates, 1 the lot's own
QList<CodeCaption> YesNoFlagCodes();   // insurance bases and REGLECOPRO: 1 "Oui", 0 "Non"

// The fields a new lot is given before the user types anything; TYPE takes the first building
// type of the list, which the window reads.
struct NewLotDefaults {
    int typeDb = 0;
    int taxTout = 0;
    int nonIndexable = 0;
    int gardeCh = 1;
    int gardeDb = 1;
    int hono = 0;
    int loyerAssu1 = 1, dbAssu1 = 1, chAssu1 = 1;
    int loyerAssu2 = 1, dbAssu2 = 1, chAssu2 = 1;
    int loyerAssu3 = 1, dbAssu3 = 0, chAssu3 = 0;
    int regleCopro = 1;
    int cloSup = 0;
};

} // namespace kvb
