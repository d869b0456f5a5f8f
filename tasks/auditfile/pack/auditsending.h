// The sending of an audit pack: the checks before the mail, the size rule that forces the
// pack into one zip archive, and the archive itself. The mail goes through the office's SMTP
// service; a sending the service reports sent is recorded by RecordAuditSending (auditstate.h).
#pragma once

#include <QString>
#include <QtGlobal>

namespace kvb {

// A pack larger than this goes as one zip archive whatever the user chose.
inline constexpr qint64 auditZipLimit = 10LL * 1024 * 1024;

bool AuditPackMustZip(qint64 folderBytes);

// An address the controller's box may hold: one with an at sign.
bool AuditControllerAddressGiven(const QString& address);

// The accountant's and notary's box as it is left: trimmed, every blank turned into ";".
QString AuditCopyAddresses(const QString& typed);

// Recipients: the controller's address, then the accountant's and notary's.
QString AuditRecipients(const QString& controller, const QString& others);

// The tab of sending n as the refusal names it: "Documents de l'envoi n°1", "Document de
// l'envoi n°2", "Documents de l'envoi n°3".
QString AuditSendingTabCaption(int sending);

// "L'envoi ne peut avoir lieu tant qu'un (des) document(s) ... du volet "<tab>" !".
QString AuditMissingMessage(int sending);

// The size of the files of the sending folder tree. A measure that overflows is tried again, ten
// times in all; error is then the number of the error left (0 when measured).
struct AuditFolderSize {
    qint64 bytes = 0;
    int error = 0;
};
AuditFolderSize MeasureAuditFolder(const QString& sendingFolder);

// Zips every file of the sending folder and its sub-folders, without their folders, into
// closing folder & "Envoi n.zip" (sendingFolder without its final separator & ".zip"), replacing an
// older archive. archive is that path, or "" when the folder holds no file (the documents then
// go one by one); error is the zip component's French reason when it failed.
struct AuditZip {
    QString archive;
    QString error;
};
AuditZip ZipAuditSending(const QString& sendingFolder);

} // namespace kvb
