// The prints of the fee list window, row for row in the list's order: the fee notes with their
// amounts split into treasury, emoluments, disbursements and VAT, or the capping statistics' lines
// with their base, tariff code, prorata and shares of the 70611 and 70612 amounts. Thirty rows a
// page, the running totals carried from page to page ("S/TOTAUX", "REPORTS", "TOTAUX").
#pragma once

#include "fees/lists/feelistrows.h"

namespace kvb {

struct FeeListPrintTexts {
    QString title;    // the window's caption
    QString subtitle; // the grid's caption
    QString suffix;   // " taxe(s)" or " émol. prop."
};

// After the print dialog; the progress window may stop it, and nothing goes out then. False when
// the list is empty, the dialog was cancelled or the run stopped.
bool PrintFeeList(const QList<FeeListRow>& rows, const FeeListPrintTexts& texts, bool capping);

// The list print's sums of each note's invoiced lines, read grouped: treasury (442), emoluments
// (706, 709 and class 6) and VAT (445).
struct FeeListSums {
    double treasury = 0;
    double emoluments = 0;
    double vat = 0;
};
QHash<qint32, FeeListSums> ReadFeeListSums();

} // namespace kvb
