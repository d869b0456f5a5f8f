// The settlement of supplier invoices out of the owners' accounts: each payment one entry line
// debiting the owner in the rent-management bank journal, with its letter-cheque (LCR) or
// transfer (VIREMENTS), the schedule row removed or reduced and an undivided owner's line split
// among the co-owners, all as one whole under the posting lock.
#pragma once

#include "rents/remittance/supplierinvoices.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kvb {

struct SupplierPaymentsResult {
    int posted = 0;
    // The invoices refused, each with its reason (a letter-cheque without address or payee).
    QStringList refused;
    bool centralisationFailed = false;
};

// "Voulez-vous vraiment comptabiliser en date du ... le règlement sélectionné ?" and its plural.
QString SettlementQuestion(int count);

// Settles in full the invoices, in the order given, each in its own transaction, then centralises.
// The posting lock is held from the first payment to the centralisation.
SupplierPaymentsResult SettleSupplierInvoices(const std::vector<qint32>& invoices);

// Pays an instalment (a positive amount) of the invoice; the whole amount settles it in full.
SupplierPaymentsResult PaySupplierInstalment(qint32 invoice, double instalment);

// The balance available for an instalment on the row: its owner's balance and the other rows
// selected for the same owner.
double InstalmentAvailable(const std::vector<SupplierInvoiceRow>& rows, std::size_t index);

// The question before an instalment: its amount and the owner's balance after it.
QString InstalmentQuestion(double instalment, double available);

} // namespace kvb
