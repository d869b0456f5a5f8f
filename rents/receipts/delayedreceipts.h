// "Encaissements avec délai": the tenants' cheques collected with a cashing delay (RECUDELAI) are
// remitted to the owners once their date has come: the amounts move from the tenant's account to
// the owner's (or the co-owners'), with the management fees as an invoice with VAT, the CRPCEN
// contribution on them and, for rents, the insurance premiums on collections. Each receipt, its
// row's deletion included, is one whole under the posting lock.
#pragma once

#include <QStringList>

namespace kvb {

struct DelayedReceiptsRun {
    int remitted = 0;  // receipts posted and deleted
    QStringList log;   // receipts left whole, premiums not posted, and why
};

// TraiteRecuDelai: every receipt dated up to the accounting date, in NUM order; the progress
// window when interactive. Centralises at the end. A database error stops the run at that
// receipt (left whole) and goes to the caller.
DelayedReceiptsRun TraiteRecuDelai(bool interactive);

} // namespace kvb
