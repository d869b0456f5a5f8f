// The accounting extracts of the audit's third sending: for each ticked row, its documents over
// the row's period printed into one job and converted to "<label> du <start> au <end>.PDF".
#pragma once

#include "tasks/auditfile/documents/auditdocumentlist.h"

#include <QDate>

namespace kvb {

struct AuditExtractPeriod {
    QDate start, end;
};

// The row's dates, or when empty (or not a date) 1 January of the accounting year and the closed
// day.
AuditExtractPeriod AuditExtractPeriodOf(const AuditExtractRow& row, const QDate& closedDay);

// The generated file's name for the row: label and period text, "/" and "\" made "-".
QString AuditExtractFileName(const AuditExtractRow& row, const AuditExtractPeriod& period);

void GenerateExtractRows(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list);

} // namespace kvb
