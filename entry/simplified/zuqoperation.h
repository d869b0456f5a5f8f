// One operation of the simplified entry: its piece and amount rules, and its posting as one ECR
// row with the account totals, its VAT row and its collection fees, in one transaction.
#pragma once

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

enum class ZuqPieceCheck {
    Accepted,
    Refused,     // message says why
    AskBank,     // a piece that is neither R, L nor V on a bank account: the user confirms
    NotYet,      // a bare "R", "L" or "V" (receipt, cheque, transfer printing): not in this edition
};

// Upper-cases, trims and numbers the piece (R45 becomes R000045).
ZuqPieceCheck ValidZuqPiece(QString& piece, const QString& debitCode, const QString& creditCode, QString& message);

// The question asked for a plain piece on a bank account.
QString ZuqBankQuestion();

// A typed amount: false (the box emptied) for a text that reads 0 without being "0" or "0,00",
// or beyond the largest amount.
bool ValidZuqAmount(const QString& text, double& amount);

// Writes the operations under one entry number taken once, each with its VAT row and collection
// fees, in one transaction, then centralises; true with the entry number, false with the French
// message (nothing written). The caller holds the posting lock.
bool PostZuqOperations(const std::vector<ZuqOperation>& operations, qint32& entryNumber, QString& message);

} // namespace kvb
