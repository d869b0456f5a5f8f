// The printed list of direct debits ("LISTE DE PRELEVEMENTS"), shared by the SEPA run and the
// plain list: page header with the creditor, headings by era, the rows grouped by debit date with
// their subtotals, the grand total. The SEPA form adds the sequence type, the mandate and the
// fault lines under each row; the plain form prints the IBAN form only for tenants with an IBAN.
#pragma once

#include "rents/sepa/debitrows.h"

#include <QStringList>

namespace kvb {

class DebitListPrinter {
public:
    DebitListPrinter(const DebitCreditor& creditor, bool sepa, bool ibanEra);

    // Into the open print job; faults are printed in bold under the row.
    void Row(const DebitRow& row, const QStringList& faults = {});
    // The last group's subtotal and the grand total; the page ended. Nothing when no row was printed.
    void Finish();

    int MarkedCount() const { return marked_; }
    int RowCount() const { return count_; }

private:
    void ensureRoom(int lines);
    void newPage();
    void text(qint32 left, qint32 right, int line, const QString& value, qint32 align);
    void doubleRule(int line);
    void total(const QString& label, double amount, int count);
    void closeGroup();

    DebitCreditor creditor_;
    bool sepa_;
    bool ibanEra_;
    bool pageOpen_ = false;
    int page_ = 0;
    int line_ = 0;
    QDate groupDate_;
    double groupAmount_ = 0;
    int groupCount_ = 0;
    double totalAmount_ = 0;
    int count_ = 0;
    int marked_ = 0;
};

// The faults of a SEPA row, in the order printed.
QStringList DebitRowFaults(const DebitRow& row);

} // namespace kvb
