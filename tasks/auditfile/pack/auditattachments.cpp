/*
 * Copies the attachments named in a closing folder's list into a sending folder and reports to the
 * AuditDocumentList what arrived and what did not. Names come from the "PJ" section and become
 * paths through AuditClosingFile; an empty path means the document cannot be supplied. Such a
 * document is reported missing and the run goes on. No state is kept here between rows: each
 * lookup loads the list again.
 */
#include "tasks/auditfile/pack/auditattachments.h"

#include "platform/os/ini/inistorage.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "print/output/pdffiles.h"
#include "tasks/auditfile/pack/auditstate.h"

#include <QFile>

namespace kvb {

namespace {

const QString auditattachmentsSection = QStringLiteral("PJ");
const QString auditattachmentsRegisterPage = QStringLiteral("Dernière page du répertoire");

platform::IniDocument auditattachmentsList(const QString& closingFolder)
{
    return platform::LoadIniDocument(platform::MapPath(AuditListFile(closingFolder)), platform::TextEncoding::Windows1252);
}

void auditattachmentsCopy(const QString& source, const QString& target)
{
    const QString to = platform::MapPath(target);
    // QFile::copy never overwrites an existing file, so a target left by an earlier run has to go
    // first.
    QFile::remove(to);
    QFile::copy(platform::MapPath(source), to);
}

} // namespace

QStringList AuditAttachedFiles(const QString& closingFolder, const QString& tag)
{
    const platform::IniDocument list = auditattachmentsList(closingFolder);
    // A missing count reads as "0", so the loop below does not run and the result is empty.
    const double count =
        platform::Val(list.value(auditattachmentsSection, tag + QStringLiteral("_COUNT")).value_or(QStringLiteral("0")));
    QStringList files;
    // Each attached file has its own entry: a count beyond them names a file that is missing.
    for (qint64 k = 1; k <= count; ++k) {
        const QString path = AuditClosingFile(
            closingFolder, list.value(auditattachmentsSection, tag + QStringLiteral("_") + QString::number(k)).value_or(QString()));
        // One unresolved name throws away the paths already gathered, so callers get either the
        // complete set or nothing and cannot merge a partial one.
        if (path.isEmpty())
            return {};
        files << path;
    }
    return files;
}

void GenerateSecondSending(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list)
{
    // The fallback "***" cannot be mistaken for a real attachment, since Windows allows no
    // asterisk in a file name.
    const QString name = auditattachmentsList(request.closingFolder)
                             .value(auditattachmentsSection, QStringLiteral("DERNPAGEREP_1"))
                             .value_or(QStringLiteral("***"));
    const QString source = AuditClosingFile(request.closingFolder, name);
    if (source.isEmpty()) {
        list.Missing(auditattachmentsRegisterPage);
        return;
    }
    // The last four characters of the stored name supply the extension: "scan.pdf" gives "Dernière
    // page du répertoire.pdf".
    const QString target = sendingFolder + auditattachmentsRegisterPage + name.right(4);
    auditattachmentsCopy(source, target);
    list.Take(target);
}

void GenerateAttachmentRows(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list)
{
    for (const AuditAttachmentRow& row : request.attachments) {
        if (!row.ticked)
            continue;
        const QStringList files = AuditAttachedFiles(request.closingFolder, row.tag);
        const QString target = sendingFolder + row.fileLabel + QStringLiteral(".pdf");
        if (files.size() == 1)
            auditattachmentsCopy(files.first(), target);
        else if (files.size() > 1)
            MergePdfFiles(files, target);
        // The file on disk decides, not the outcome of the copy or merge. The list is tested first
        // because with no files nothing was written, and a target from an earlier run must not
        // count.
        if (!files.isEmpty() && QFile::exists(platform::MapPath(target)))
            list.Produced(target);
        else
            list.Missing(row.fileLabel);
    }
}

} // namespace kvb
