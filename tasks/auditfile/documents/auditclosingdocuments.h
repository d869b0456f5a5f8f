// The four documents of the audit's first sending, at the closed day: the daily-closing editions
// up to their dashboard, the balance of the general accounts, the balances of the client classes,
// and the last reconciliation print of each bank journal.
#pragma once

#include "tasks/auditfile/documents/auditdocumentlist.h"

namespace kvb {

// The file names of the four documents, in order; closedDay as in their names ("31-12-2020").
QStringList AuditFirstSendingNames(const QString& closedDay);

// Builds the document of step 1 to 4 into destination (FInspection.doTrait1).
void DoTrait1(const QString& destination, int step, const QDate& closedDay, const QString& title);

// The last page kept of a closing's complete edition: four pages after the first page holding the
// dashboard's title, within the job; the last page when no page holds it.
int AuditClosingKeptPages(const QString& jobPath);

void GenerateFirstSending(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list);

} // namespace kvb
