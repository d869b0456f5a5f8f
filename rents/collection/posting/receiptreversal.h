// "Annulation reçu...": a receipt already posted on the tenant account loaded back into the
// collection dialog as its exact opposite, the same voucher and journal, the amount negated and on
// each grid line the negated amount the receipt had put there, labelled "Annul. ". Items the
// receipt had paid in full come back into the grid. Nothing is written here: the reversal is
// posted like any receipt.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

namespace kvb::rents {

struct ReceiptChoice {
    QString voucher;      // "R" for a receipt posted without its number
    qint32 entry = 0;   // numEcrAnnul
};

// An entry of the list "PIECE - Ecr. NNNNNN".
ReceiptChoice ParseReceiptChoice(const QString& entryText);

struct ReceiptReversal {
    QString journal;    // the receipt's journal on two digits
    QString amountText; // the amount negated, with the currency letter for an other-currency receipt
};

// The grid was loaded for the tenant (SetLoc) and cleared (RAZ).
ReceiptReversal LoadReceiptReversal(AllocationGrid& grid, qint32 tenant, const ReceiptChoice& choice);

} // namespace kvb::rents
