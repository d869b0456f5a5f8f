/*
 * Makes the documents of one sending: it checks the request, empties the sending's folder, then
 * lets the generators of that sending fill it and record each file in the result. Errors go on to
 * the caller once the progress window is closed.
 */
#include "tasks/auditfile/documents/auditdocuments.h"

#include "core/files/progress/progresswindow.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/hourglass.h"
#include "tasks/auditfile/pack/auditattachments.h"
#include "tasks/auditfile/documents/auditclosingdocuments.h"
#include "tasks/auditfile/documents/auditdocumentlist.h"
#include "tasks/auditfile/documents/auditextracts.h"

#include <QDir>
#include <QFile>

namespace kvb {

namespace {

// The sending folder made, and emptied of an earlier generation's files.
void auditdocumentsEmptyFolder(const QString& folder)
{
    const QString native = platform::MapPath(folder);
    QDir().mkpath(native);
    const QDir dir(native);
    // Subfolders and their contents stay; hidden and system files go too.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
}

} // namespace

QString AuditSendingFolder(const QString& closingFolder, int sending)
{
    return closingFolder + QStringLiteral("Envoi ") + QString::number(sending) + QStringLiteral("\\");
}

AuditDocumentsResult GenerateAuditDocuments(const AuditDocumentsRequest& request)
{
    AuditDocumentsResult result;
    // Without a closing folder the path would be relative, and files would be removed in an
    // unrelated folder.
    if (request.sending < 1 || request.sending > 3 || request.closingFolder.isEmpty())
        return result;
    platform::ui::Hourglass busy;
    const QString folder = AuditSendingFolder(request.closingFolder, request.sending);
    auditdocumentsEmptyFolder(folder);
    // The list writes into result by reference, so result must outlive it.
    AuditDocumentList list(result);
    try {
        switch (request.sending) {
        case 1: GenerateFirstSending(request, folder, list); break;
        case 2: GenerateSecondSending(request, folder, list); break;
        default:
            // Attachments come before extracts, and the mail's attachments follow that order.
            GenerateAttachmentRows(request, folder, list);
            GenerateExtractRows(request, folder, list);
            break;
        }
    } catch (...) {
        if (ProgressWindow* progress = InstalledProgressWindow())
            progress->Unload();
        throw;
    }
    if (ProgressWindow* progress = InstalledProgressWindow())
        progress->Unload();
    return result;
}

} // namespace kvb
