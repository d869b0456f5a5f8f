// The pages of the transfer slip ("BORDEREAU DES ORDRES DE VIREMENT") in the open print job: a
// page for at most 12 consecutive entries of the selection (entries not printed counted), each
// transfer on four rows in the IBAN or the RIB layout, a footer closing each full page and a
// final footer with the total, its amount in words, the debited account and, when the journal
// sends its file by ETEBAC, the transmission line.
#pragma once

#include "payments/transferslip/pendingtransfers.h"

#include <QString>
#include <vector>

namespace kvb {

struct TransferSlipSettings {
    QString date;         // the slip date, "DD/MM/YYYY"
    bool withReference = false; // parameter 162 is 1: the remittance reference is printed
    qint32 reference = 0;
};

struct TransferSlipPrinted {
    int transfers = 0; // transfers printed
    double total = 0;  // of all of them
};

// Writes the slip's pages; no page when no transfer is printed.
TransferSlipPrinted WriteTransferSlipPages(const TransferJournal& journal, const std::vector<PendingTransfer>& transfers,
                                           const TransferSlipSettings& settings);

} // namespace kvb
