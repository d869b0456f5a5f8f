// The lists of the batch prints ("Editions en série"): the accounts, each shown as its code and
// label, and the fee notes of the listed accounts, each shown after its account's text. A fee note
// belongs to the account whose text begins its own.
#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kvb {

struct BatchPrintLine {
    qint32 num = 0; // CPT NUM or TAXE NUM
    QString text;
};

// The pre-selection's choices, in the order the question dialog lists them.
enum class BatchPreselection { All = 0, Debtors = 1, Creditors = 2, Balanced = 3 };

class BatchPrintList {
public:
    const QList<BatchPrintLine>& Accounts() const { return accounts_; }
    const QList<BatchPrintLine>& FeeNotes() const { return feeNotes_; }

    bool HasAccount(qint32 num) const;
    // The account and its fee notes; false, adding nothing, when it is listed already or missing.
    bool AddAccount(qint32 num);
    // The account of that row and the fee notes listed under its text.
    void RemoveAccount(int row);
    void RemoveFeeNotes(QList<int> rows);
    void Clear();
    // The accounts (classes other than 46) of the fee notes finished on the date whose lines were
    // carried on it, and those fee notes, each once.
    void PreSelect(const QDate& date, BatchPreselection choice);
    // The fee notes listed under the account of that row, in list order.
    QList<qint32> FeeNotesOf(int accountRow) const;

private:
    // The account listed, when it exists and is not listed yet; answers its text ("" when missing).
    QString addAccountLine(qint32 num);
    // The fee notes of the account (all, or the one numbered only), each once.
    void addFeeNotes(qint32 account, const QString& accountText, qint32 only = 0);

    QList<BatchPrintLine> accounts_;
    QList<BatchPrintLine> feeNotes_;
};

// Invoiced fee lines wait to be carried into the accounts (numbered past the last carried one and
// not marked to stay out): the batch prints may then leave them out.
bool HasFeesWaitingForPrints();

} // namespace kvb
