// The operation rows of the ZUQ edition as they are written: one ECR row per operation (the debit
// account's CPT.NUM in NUMJRL, the credit account's in NUMCPT, a positive MT), the amount added to
// the debit account's DEBIT and the credit account's CREDIT; and the one transaction a posting's
// rows are written in, so that a failure halfway leaves none of them.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

namespace kvb {

struct ZuqRow {
    qint32 noEcr = 0;
    qint32 debit = 0;  // CPT.NUM of the debit account
    qint32 credit = 0; // CPT.NUM of the credit account
    QString piece;
    QString label;
    double mt = 0;
};

// A row of a signed amount: at 0 or above, debit and credit as given; below, the two swapped; MT
// its size.
ZuqRow ZuqSignedRow(qint32 noEcr, double amount, qint32 debit, qint32 credit, const QString& label);

// The next operation number: the last ordinary entry number (posted rows still numbered in the
// held band renumbered first) plus one. Read again after each row, it moves on.
qint32 ZuqNextEntryNumber();

// The CPT.NUM of the general account numbered ncpt; 0 when there is none.
qint32 ZuqGeneralAccount(const QString& ncpt);

// Writes the row dated date and adds its amount to the two accounts' totals (rounded to the
// amount precision); an account that does not exist gets no total. The row's NUM.
qint32 WriteZuqRow(const ZuqRow& row, const QDate& date);

// The accounting date of parameter 2.
QDate ZuqAccountingDate();

// Runs write in one transaction: true when committed; false, nothing written, with the French
// message of the failure.
bool RunZuqPosting(const std::function<void()>& write, QString& message);

} // namespace kvb
