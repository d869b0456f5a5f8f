// Where the VAT invoice takes its payment details from: the supplier's own account, another
// account, a third party of the directory, or one of the parties linked to the supplier.
#pragma once

#include <QList>
#include <QString>
#include <array>

namespace kvb {

struct VatInvoicePayee {
    std::array<QString, 5> address; // cheque address lines 1–5
    std::array<QString, 2> order;   // "A l'ordre de :"
    std::array<QString, 7> bank;    // bank code … beneficiary
    std::array<QString, 3> iban;    // IBAN, BIC, country
    int format = 0;                 // BQ_FORMAT: 1 when the details are an IBAN
    QString registeredBeneficiary;  // BQ_BENEF
};

// An account's (CPT) address and bank details; the beneficiary is JFC_NOM, or BQ_BENEF with
// ownBeneficiary (the supplier's own address).
VatInvoicePayee AccountPayee(qint32 numCpt, bool ownBeneficiary);

// A third party's (TIERS): its order lines when the first is filled, else address lines 1 and 5;
// its name (ADR1) as beneficiary.
VatInvoicePayee TiersPayee(qint32 numTiers);

// The other addresses offered for the supplier: its linked parties that are not IFU beneficiaries
// nor deleted, then its own address when it has a name; each with its caption ("&" doubled).
struct VatInvoiceOtherAddress {
    QString caption;
    VatInvoicePayee payee;
};
QList<VatInvoiceOtherAddress> VatInvoiceOtherAddresses(qint32 supplier);

} // namespace kvb
