// Dates and period texts of the audit documents.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// "DD/MM/YYYY"; empty for an invalid date.
QString AuditDateText(const QDate& date);

// " du DD-MM-YYYY au DD-MM-YYYY", the form the documents' file names and notices take.
QString AuditPeriodText(const QDate& start, const QDate& end);

// The period's start within the current year: raised to the year's reopening date (parameter 58)
// when earlier.
QDate AuditCurrentYearStart(const QDate& start);

} // namespace kvb
