// The entry lines the rent runs write themselves (insurance premiums, remittances of receipts):
// one ECR row, posted (AVANCE 0) and waiting for the centralisation, and its amount added to the
// account's totals. Runs inside the caller's transaction.
#pragma once

#include "platform/db/recordset.h"
#include "platform/vb/variant.h"

#include <QString>

namespace kvb {

struct RentEntryLine {
    qint32 noEcr = 0;
    qint32 numCpt = 0;
    int journal = 70;
    platform::Variant date;
    QString piece;
    QString label; // upper-cased here when the office types its entries in capitals
    double mt = 0; // negative for a debit
    QString codeLf;
    qint32 numLf = 0;
};

void WriteRentEntryLine(const RentEntryLine& line);

// The account's DEBIT (negative amount, added as positive) or CREDIT grows by the rounded amount.
void AddToAccountTotals(qint32 numCpt, double mt);

// The label an owner is named by in the lines of the others: class, "-", the number on six
// digits, a blank and the name; "" for an account that does not exist.
QString RentOwnerLabel(qint32 numCpt);

// A number field of the current row, 0 when Null.
double RentFieldNumber(const platform::db::Recordset& rs, const QString& field);

// A text field of the current row, "" when Null.
QString RentFieldText(const platform::db::Recordset& rs, const QString& field);

// NUM of the first account numbered ncpt, of any class; 0 for a blank text or none.
qint32 GetNumCptByNcpt(const QString& ncpt);

} // namespace kvb
