// The documents a transfer keeps once printed: the first paper print of its preparatory document
// (DOCPREPA) or of its notice (DOCAO) stores the whole print job, every page marked "duplicata",
// and every later print replays that kept job, so that a copy reads as the first one did.
#pragma once

#include "transfers/notices/noticeprint.h"

#include <QByteArray>
#include <QString>

namespace kvb {

// The first row of a transfer: "VIREMENTS" while it waits, "VRTVALID" once archived.
struct TransferDocRef {
    QString table;
    qint32 num = 0;
};

QString StoredDocumentField(TransferDocKind kind);

// The kept job's bytes, empty when the document was never kept.
QByteArray ReadStoredDocument(const TransferDocRef& ref, TransferDocKind kind);
// Keeps the job (empty: forgets it).
void WriteStoredDocument(const TransferDocRef& ref, TransferDocKind kind, const QByteArray& job);

// Draws the document into a new job of that title at the engine's job path, closed, and its
// copy marked "duplicata" in the copy job; answers the copy's bytes.
QByteArray BuildTransferDocument(TransferDocKind kind, const TransferDocRef& ref, const QString& title);

// Writes a kept job back as the engine's job, closed and ready for its output; false when the
// bytes are not a job the engine reads.
bool RestoreStoredJob(const QByteArray& job);

// The print of one document: the print dialog under the title (cancelled: false, nothing done);
// the kept job replayed, or the document built afresh when none is kept or when regenerate is
// asked; its output; then the duplicata copy kept when it went to paper and none was kept, or
// whenever regenerate is asked.
bool PrintTransferDocument(TransferDocKind kind, const TransferDocRef& ref, const QString& title, bool regenerate);

} // namespace kvb
