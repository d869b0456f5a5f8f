// What every step of a receipt's posting shares: the entry-line writer of its transaction, the
// posting date and mode (advance entry or not), the tenant, the accounts the invoices and the
// remittance post to, and the log of what was left out.
#pragma once

#include "entry/posting/ecrlinewriter.h"
#include "rents/receipts/remittanceaccounts.h"

#include <QStringList>

namespace kvb::rents {

// GetLastEcrIci: the last entry number to number from. In advance entry the highest advance
// number below the EDI band (800000), as the entry window numbers them; otherwise the ordinary
// band, repaired when needed.
qint32 GetLastEcrIci(bool advance);

struct CollectionContext {
    EcrLineWriter& lines;
    bool advance = false;
    bool farm = false;
    RemittanceAccounts accounts;  // the posting date and the fee, VAT and CRPCEN accounts
    qint32 feeAccount = 0;        // numCptHono
    QString feeAccountNumber;     // sNcptHono
    qint32 tenant = 0;            // gNumLoc
    QString tenantName;           // CPT.LIB
    QString tenantLabel;          // CLASSE-NNNNNN LIB
    QStringList log;

    // An entry line of the posting: AVANCE 9 and no balance in advance entry.
    void Write(EcrLine line)
    {
        line.avance = advance ? 9 : 0;
        lines.Write(line, !advance);
    }
    qint32 NextEntry() const { return GetLastEcrIci(advance) + 1; }
};

} // namespace kvb::rents
