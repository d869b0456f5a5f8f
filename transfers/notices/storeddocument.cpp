/*
 * Keeps a printed transfer document as Base64 text in its transfer's row, and prints it from there
 * or draws it anew. PrintTransferDocument drives the rest: it leaves a closed job at the engine's
 * job path, either restored from the field or freshly built, then dispatches it. The shared print
 * engine state carries the job path, the page count and the output flag from one step to the next,
 * so the steps of one document must not be mixed with another print.
 */
#include "transfers/notices/storeddocument.h"

#include "core/records/year/maindb.h"
#include "platform/db/recordset/recordset.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QFile>

namespace kvb {

namespace {

// Whatever is not VRTVALID, in any letter case, falls to VIREMENTS, so the SQL text takes one of
// two fixed names.
QString storeddocumentTable(const TransferDocRef& ref)
{
    return ref.table.compare(QLatin1String("VRTVALID"), Qt::CaseInsensitive) == 0 ? QStringLiteral("VRTVALID") : QStringLiteral("VIREMENTS");
}

QByteArray storeddocumentFile(const QString& path)
{
    QFile file(platform::MapPath(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool storeddocumentWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(platform::MapPath(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

QString StoredDocumentField(TransferDocKind kind)
{
    return kind == TransferDocKind::Notice ? QStringLiteral("DOCAO") : QStringLiteral("DOCPREPA");
}

// A job is binary and the memo field holds text: the job is kept as Base64, which no text layer
// cuts or recodes.
QByteArray ReadStoredDocument(const TransferDocRef& ref, TransferDocKind kind)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT %1 FROM %2 WHERE NUM=?").arg(StoredDocumentField(kind), storeddocumentTable(ref)), 0, {ref.num});
    if (rs.Eof())
        return {};
    const platform::Variant value = rs.Value(StoredDocumentField(kind));
    return value.isNull() ? QByteArray() : QByteArray::fromBase64(value.text().toLatin1());
}

// An empty job is stored as an empty text; in DOCPREPA that is what WaitingPreparatoryDocuments
// reads as a document still to print.
void WriteStoredDocument(const TransferDocRef& ref, TransferDocKind kind, const QByteArray& job)
{
    MainDb().Execute(QStringLiteral("UPDATE %1 SET %2=? WHERE NUM=?").arg(storeddocumentTable(ref), StoredDocumentField(kind)),
                     {QString::fromLatin1(job.toBase64()), ref.num});
}

QByteArray BuildTransferDocument(TransferDocKind kind, const TransferDocRef& ref, const QString& title)
{
    PrintJobEngineState& engine = PrintJobEngine();
    OpenPrintJob(title);
    qint16 pages = 0;
    PrintAvisOpere(kind, ref.table, ref.num, pages);
    OpenPrintJobCopy(title);
    CopyPrintJobPages(1, engine.PageCounter, true);
    ClosePrintJobCopy();
    ClosePrintJob();
    // pages stays 0 when the transfer has no row, and nothing is then kept. The copy's file is
    // read after ClosePrintJobCopy, once its writing is over.
    return pages > 0 ? storeddocumentFile(engine.CopyJobFile) : QByteArray();
}

bool RestoreStoredJob(const QByteArray& job)
{
    if (!storeddocumentWrite(PrintJobEngine().JobPath, job))
        return false;
    try {
        // Reopening is the test of the bytes: a throw becomes false, and PrintTransferDocument
        // then builds the document again.
        ReopenPrintJob();
        ClosePrintJob();
    } catch (...) {
        ClosePrintJob();
        return false;
    }
    return true;
}

bool PrintTransferDocument(TransferDocKind kind, const TransferDocRef& ref, const QString& title, bool regenerate)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return false;
    QByteArray stored;
    QByteArray copy;
    {
        platform::ui::Hourglass busy;
        if (regenerate)
            WriteStoredDocument(ref, kind, {});
        else
            stored = ReadStoredDocument(ref, kind);
        // A kept job the engine cannot read is built again.
        if (!stored.isEmpty() && !RestoreStoredJob(stored))
            stored.clear();
        if (stored.isEmpty())
            copy = BuildTransferDocument(kind, ref, title);
    }
    // Cleared first, or the flag of an earlier print would pass for this one's.
    PrintJobEngine().JobOutputDone = false;
    DispatchPrintJob(answer);
    // A replayed job leaves copy empty, so the field is not rewritten. A kept job that could not
    // be restored counts as none: its rebuilt copy replaces it once the output is done.
    if (!copy.isEmpty() && (regenerate || (stored.isEmpty() && PrintJobEngine().JobOutputDone)))
        WriteStoredDocument(ref, kind, copy);
    return true;
}

} // namespace kvb
