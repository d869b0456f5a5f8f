// The lines the entry window types for the cheque deposit and the client-account settlement.
#pragma once

#include "entry/grid/entrygrid.h"

#include <QString>

namespace kvb {

// The deposit of cheques on the bank journal sNumJl (named sNomJl): the bank journal receives the
// amount typed, the cheque journal gives up pFranc, and a difference of a cent or more goes to
// 668800. Typed from the grid's empty last line, after the lines already there. False, nothing
// typed, when the bank journal or its cheque journal is missing; false too when a cell refused.
bool TypeAutoDepot(EntryGrid& grid, const QString& sNumJl, const QString& sNomJl, const QString& amountText,
                   double pFranc, const QString& sRefRem);

enum class SettlementStep {
    Typed,     // the line waits for its posting
    Refused,   // a cell kept the focus: the lines typed so far stay
    Abandoned, // the letter-cheque details were given up: the line was removed
};

// The line that pays out the whole balance of the account by letter-cheque on the journal of
// parameter 63, on the grid's first line.
SettlementStep TypeSoldeCLI(EntryGrid& grid, qint32 account);

} // namespace kvb
