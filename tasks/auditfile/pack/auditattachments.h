// The attached documents of the audit: the files the user attached to a row of the window, named
// in "liste PJ.txt" of the closing folder, copied or merged into one PDF under the row's label;
// and the last page of the notarial register of the second sending.
#pragma once

#include "tasks/auditfile/documents/auditdocumentlist.h"

#include <QStringList>

namespace kvb {

// The closing-folder paths of the files attached to tag, in order; nothing when one is missing
// (or the count is not a positive number), the row being then incomplete.
QStringList AuditAttachedFiles(const QString& closingFolder, const QString& tag);

void GenerateSecondSending(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list);

// The ticked attachment rows of the third sending.
void GenerateAttachmentRows(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list);

} // namespace kvb
