// The management fees of one remittance to an owner, as an invoice with VAT: the settled fee note
// (TAXE, its LIGNES_TAXE and the invoice number waiting for its print in FACTMP) and the fee entry
// of journal 70 (the fee and VAT lines on the owner, the fee income and VAT-collected lines), then
// the CRPCEN contribution on the fees. Runs inside the caller's transaction; the receipts with a
// delay and the collection posting share it.
#pragma once

#include "entry/posting/ecrlinewriter.h"
#include "platform/vb/variant/variant.h"
#include "rents/receipts/feebases.h"

#include <QString>
#include <vector>

namespace kvb {

struct OwnerFeeInvoice {
    qint32 owner = 0;
    QString ownerLabel; // "4112-000001 DUPONT JEAN"
    QString ownerRef;
    QString tenantName;
    qint32 numLf = 0; // the first lot, or the farm lease
    platform::Variant date;
    qint32 feeAccount = 0;
    QString feeAccountNumber;
    qint32 vatAccount = 0;
    QString vatAccountNumber;
    double vatRate = 0; // a fraction
    // Advance entry: lines of AVANCE 9 touching no balance, an "AV" number and no FACTMP row.
    bool advance = false;
    // The collection's label of the VAT-collected line, which spells the VAT out.
    bool detailedVatLabel = false;
    // The CRPCEN contribution on the net fees: its class-6 and class-4 accounts (0 = none) and rate.
    qint32 crpcen6 = 0;
    qint32 crpcen4 = 0;
    double crpRate = 0; // a fraction
};

struct OwnerFeeTotals {
    double netFees = 0;
    double vat = 0;
    QString invoice; // "" when no group had a fee
};

// A fee note of the office (TAXE) for the person invoiced, settled; its NUM.
qint32 AddRentFeeNote(qint32 person, const platform::Variant& date, const QString& ref, const QString& object, double total);
// The pair of LIGNES_TAXE lines of an invoiced amount: the open line and the invoiced one.
void AddRentFeeNoteLines(qint32 note, const platform::Variant& date, const QString& number, int rank, const QString& account,
                         const QString& label, const QString& quantity, const QString& price, double amount);
// The invoice number (NextNumFact) and, outside advance entry, its FACTMP row.
QString TakeRentInvoiceNumber(double total, bool advance, qint32 note);

// Net fees = the groups' rounded fees; VAT and invoice total rounded. The invoice is made at the
// first group whose fee is at least 0.01; every line of the entry takes entryNo and goes through
// the caller's writer. The CRPCEN contribution follows, numbered after the fee entry when it has
// VAT lines and with it otherwise, when both its accounts exist and it reaches a cent.
OwnerFeeTotals PostOwnerFeeInvoice(EcrLineWriter& lines, const OwnerFeeInvoice& invoice, const std::vector<FeeGroup>& groups,
                                   qint32 entryNo);

} // namespace kvb
