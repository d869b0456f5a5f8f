// The posting of one receipt of the collection dialog ("Comptabiliser"): the called items brought
// up to date with the grid, the receipt entry on the tenant (with its receipt or letter-cheque row
// and its cheque for the deposit slip), the conversion-rounding entry, the reminder-fee invoice,
// for a negative receipt the clean-up of the cancelled one, then the money remitted to the owners
// at once or the receipt kept for its cashing delay. Everything is one transaction under the
// posting lock; the centralisation follows the commit. A failure leaves the books as they were.
#pragma once

#include "rents/collection/allocation/allocationgrid.h"

#include <QStringList>
#include <array>
#include <vector>

namespace kvb::rents {

// Combo1's payment modes.
enum CollectionMode { ModeCash, ModeCheque, ModeBankTransfer, ModeCard, ModeClientTransfer, ModeSettleExcess };
QString CollectionModeText(int mode);

struct CollectionReceipt {
    qint32 tenant = 0;          // gNumLoc
    qint32 client = 0;          // gNumCLI, the client account of a "VIREMENT CLIENT"
    QString tenantText;         // Text1(0), the tenant's account label
    QString amountText;         // Text1(1)
    QString voucher;              // Text1(2)
    QString journal;            // Text1(3)
    QString bank;               // Text1(4)
    QString chequeNo;           // Text1(5)
    QString chequeDate;         // Text1(6)
    QString payable;            // Text1(7)
    std::array<QString, 5> address; // Text1(8) to Text1(12)
    QString delayText;          // Text1(15), days
    bool delayVisible = false;
    int mode = ModeCash;
    std::array<QString, 5> comments; // sComment
    std::vector<qint32> leaseKeys;   // tNumBail
    QStringList leaseNumbers;        // tNoBail
    int reminderLevel = 0;           // ComboNiv
    QString gap;                     // lEcart, the conversion gap
    qint32 cancelledEntry = 0;       // numEcrAnnul
    bool advance = false;            // advance entry
};

// The amount checks of "Comptabiliser": the receipt not wholly allocated, or a conversion gap
// above three cents; "" when both pass.
QString CollectionAmountFault(const AllocationGrid& grid, const CollectionReceipt& receipt);

struct CollectionPosted {
    qint32 receiptEntry = 0; // sNoEcrPrec, 0 when no receipt line was written
    qint32 lastReceipt = 0;  // lDernierRecu
    QString reminderInvoice; // the reminder-fee invoice's number, "" when none
    bool deferred = false;   // kept in RECUDELAI for its cashing delay
    QStringList log;         // what was left out (an insurance premium with no account)
    bool centralisationFailed = false;
};

// Comptabiliser. The lock is taken here unless the caller holds it, and freed on every path. The
// grid receives the numbers of the call lines created. A failure (database, PostingError) goes to
// the caller with nothing written and the grid as it was; false returned when the lock could not
// be taken.
bool PostCollectionReceipt(AllocationGrid& grid, const CollectionReceipt& receipt, CollectionPosted& posted);

} // namespace kvb::rents
