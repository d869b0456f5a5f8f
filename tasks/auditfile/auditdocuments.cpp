/*
 * Names a sending's folder under the closing folder and answers a generation request with a
 * default, empty result.
 */
#include "tasks/auditfile/auditdocuments.h"

#include <QDir>

namespace kvb {

QString AuditSendingFolder(const QString& closingFolder, int sending)
{
    return closingFolder + QStringLiteral("Envoi ") + QString::number(sending) + QDir::separator();
}

AuditDocumentsResult GenerateAuditDocuments(const AuditDocumentsRequest&)
{
    return {};
}

} // namespace kvb
