// "Etat des émoluments remis": the reduction notes of a period in landscape, two rows each, with
// the amount remitted and the contributions due on it (CRPCEN, CSN, the departmental chamber and,
// when the regional rate is not zero on 1 January, the regional council), eleven notes a page with
// the totals carried ("A REPORTER", "REPORT") and closed ("TOTAUX").
#pragma once

#include "fees/lists/remittedemoluments.h"

namespace kvb {

// title: the job's title. After the print dialog; false when it was cancelled.
bool PrintRemittedStatement(const QList<RemittedNote>& notes, RemittedPeriod period, const QDate& accountingDate,
                            const QString& title);

} // namespace kvb
