// One operation of the simplified entry: its piece and amount rules, and its posting as one ECR
// row with the account totals, under the posting lock and in one transaction.
#pragma once

#include <QString>

namespace kvb {

struct ZuqOperation {
    qint32 debit = 0;  // CPT.NUM of the debit account
    qint32 credit = 0; // CPT.NUM of the credit account
    QString debitCode;  // the accounts as displayed
    QString creditCode;
    QString piece;
    QString label;
    double amount = 0;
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

// The next operation number.
qint32 ZuqNextEntryNumber();

// Writes the row and the totals; true with the entry number, false with the French message
// (nothing written).
bool PostZuqOperation(const ZuqOperation& operation, qint32& entryNumber, QString& message);

} // namespace kvb
