/*
 * Gathers the rules and texts used around the mailing of a sending folder, and the two steps that
 * work on the disk: measuring the folder and zipping it. The rules and texts are plain functions
 * of their arguments. The disk steps report a failure in the struct they return, so callers must
 * look at its error field.
 */
#include "tasks/auditfile/pack/auditsending.h"

#include "core/files/operations/filedelete.h"
#include "core/files/folders/foldertree.h"
#include "core/files/zip/ziparchive.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/error.h"

#include <QStringList>

namespace kvb {

namespace {

constexpr int auditsendingMeasureAttempts = 10;

} // namespace

bool AuditPackMustZip(qint64 folderBytes)
{
    // The limit itself still passes: 10,485,760 bytes do not force an archive, one byte more does.
    return folderBytes > auditZipLimit;
}

bool AuditControllerAddressGiven(const QString& address)
{
    return address.contains(u'@');
}

QString AuditCopyAddresses(const QString& typed)
{
    // Trimming first keeps outer blanks from turning into separators: " a b " gives "a;b".
    QString addresses = typed.trimmed();
    addresses.replace(u' ', u';');
    return addresses;
}

QString AuditRecipients(const QString& controller, const QString& others)
{
    return controller + u';' + others;
}

QString AuditSendingTabCaption(int sending)
{
    return sending == 2 ? QStringLiteral("Document de l'envoi n°2") : QStringLiteral("Documents de l'envoi n°") + QString::number(sending);
}

QString AuditMissingMessage(int sending)
{
    return QStringLiteral("L'envoi ne peut avoir lieu tant qu'un (des) document(s) demandé(s) est (sont) absent(s) du volet \"")
           + AuditSendingTabCaption(sending) + QStringLiteral("\" !");
}

AuditFolderSize MeasureAuditFolder(const QString& sendingFolder)
{
    AuditFolderSize size;
    for (int attempt = 0; attempt < auditsendingMeasureAttempts; ++attempt) {
        try {
            size.bytes = GetFolderSize(sendingFolder);
            size.error = 0;
            return size;
        } catch (const platform::Error& error) {
            size.error = error.number();
            // Only an overflow is worth another attempt; other errors return at once. Whenever
            // error is set, bytes is still 0 and must not be taken for the size of an empty
            // folder.
            if (size.error != platform::err::Overflow)
                return size;
        }
    }
    return size;
}

AuditZip ZipAuditSending(const QString& sendingFolder)
{
    AuditZip zip;
    QString listing;
    try {
        listing = ListFolderTree(sendingFolder);
    } catch (const platform::Error&) {
        return zip; // no folder, no file: the documents go one by one
    }
    QStringList files;
    for (const QString& line : listing.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        files << platform::MapPath(line);
    if (files.isEmpty())
        return zip;
    QString archive = sendingFolder;
    // Without its final separators the folder's name can take the extension, which puts the
    // archive beside the folder and not in it: "Envoi 1\" gives "Envoi 1.zip".
    while (archive.endsWith(u'\\') || archive.endsWith(u'/'))
        archive.chop(1);
    archive += QStringLiteral(".zip");
    try {
        KillFile(archive);
    } catch (const platform::Error&) {
        // No archive of an earlier sending.
    }
    zip.error = AddFilesToZip(platform::MapPath(archive), files);
    // After a failure archive stays empty, just as for a folder without files; only error tells
    // the two cases apart.
    if (zip.error.isEmpty())
        zip.archive = archive;
    return zip;
}

} // namespace kvb
