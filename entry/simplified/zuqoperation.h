// One operation of the simplified entry: its piece and amount rules, and its posting as one ECR
// row with the account totals, its VAT row and its collection fees, in one transaction.
#pragma once

#include "entry/simplified/zuqpayment.h"

#include <QString>
#include <vector>

namespace kvb {

struct ZuqOperation {
    qint32 debit = 0;  // CPT.NUM of the debit account
    qint32 credit = 0; // CPT.NUM of the credit account
    QString debitCode;  // the accounts as displayed
    QString creditCode;
    QString piece;
    QString label;
    double amount = 0; // as typed: VAT included when inclusive
    // "Soumis à TVA": rate in percent, the VAT amount, its chargeable-event date.
    bool vat = false;
    double vatRate = 0;
    double vatAmount = 0;
    QString vatDate;
    bool inclusive = false;
    // "Honoraires d'encaissement": the fee rate and the fee's VAT rate, in percent.
    bool fees = false;
    double feeRate = 0;
    double feeVatRate = 0;
};

// An amount as typed: the other currency's letter at its start or end (either case) makes it an
// amount of the other currency, converted into the books' currency by the switch-over rate.
struct ZuqAmount {
    double amount = 0; // in the books' currency
    double typed = 0;  // as typed, without the letter
    bool otherCurrency = false;
};
ZuqAmount ReadZuqAmount(const QString& text);

// A typed amount: false (the box emptied) for a text that reads 0 without being "0" or "0,00",
// or whose converted amount is beyond the largest amount.
bool ValidZuqAmount(const QString& text, ZuqAmount& amount);

// The label with its other-currency head put in step with its amount: none for an amount of the
// books' currency, the letter, the amount in the other currency and "/" for one of the other.
QString ZuqLabelWithHead(const QString& label, const ZuqAmount& amount);

// Writes the operations under one entry number taken once, each with its VAT row and collection
// fees, in one transaction, then centralises; true with the entry number, false with the French
// message (nothing written). A bare "R" or "L" piece adds the entry's receipt or letter-cheque row
// (on the first operation's accounts), a receipt into the cheques portfolio a CHEQUE row per
// operation, both from the payment details. The caller holds the posting lock.
bool PostZuqOperations(const std::vector<ZuqOperation>& operations, const ZuqPayment& payment, qint32& entryNumber,
                       QString& message);

} // namespace kvb
