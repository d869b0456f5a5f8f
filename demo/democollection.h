// The money of a demonstration office's tenants and owners, as the collection and remittance
// windows post it: what a tenant's calls still ask, received by transfer with its receipt and
// spread as the collection dialog spreads it (rents then remitted to the owners at once), and an
// owner's remittance as the remittance window proposes it, paid by letter-cheque. A cheque with a
// cashing delay waits for it before the owners are paid.
#pragma once

#include <QDate>
#include <QtGlobal>

namespace kvb {

// How the tenant pays: by transfer, or by cheque with its cashing delay before the owners are paid.
struct DemoPayment {
    bool farm = false;   // the tenant's farm leases (APPELSFERM), else its rent leases
    int chequeDelay = 0; // days; 0 for a transfer
};

// The office's cashier: its receipts and letter-cheques are numbered as they are written out, so
// that none waits to be printed at the day's closing.
class DemoCashier {
public:
    // False when nothing was due. Raises platform::Error when the posting refuses.
    bool Collect(qint32 tenant, const DemoPayment& payment, const QDate& day);
    // False when nothing was to remit. Raises platform::Error when the posting refuses.
    bool Remit(qint32 owner);

private:
    qint32 receipts_ = 0;
    qint32 cheques_ = 0;
};

} // namespace kvb
