/*
 * Copies whole pages from the current job file into a second job file, record by record.
 * OpenPrintJobCopy writes a header, CopyPrintJobPages appends pages, each led by its length in
 * bytes, and ClosePrintJobCopy puts the final page count into the header. The file handle lives in
 * the shared engine state, where 0 means no copy job, while the page count is kept here.
 * CutPrintJobRange runs the whole sequence and puts the copy in the job's place.
 */
#include "print/job/outputs/copyjob.h"

#include "core/settings/knownfolders.h"
#include "platform/os/files/fileerror.h"
#include "platform/os/paths/paths.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobfiles.h"
#include "print/job/format/printjobformat.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/printoutputpicture.h"

#include <QFile>

#include <algorithm>

namespace kvb {

namespace {

// Kept apart from the engine's PageCounter, which counts the pages of the current job.
struct CopyJobState {
    qint16 pageCounter = 0;
};

CopyJobState& copyJob()
{
    static CopyJobState state;
    return state;
}

// Drops the handle without writing the page count; ClosePrintJobCopy does that beforehand. With no
// copy job open it changes nothing.
void copyjobForgetOpen()
{
    PrintJobEngineState& engine = PrintJobEngine();
    if (engine.CopyJobHandle != 0)
        UnregisterPrintJobFile(engine.CopyJobHandle);
    engine.CopyJobHandle = 0;
}

// Opens the copy job file under a new handle, registered.
QFile& copyjobOpen()
{
    PrintJobEngineState& engine = PrintJobEngine();
    const qint32 handle = FreePrintJobHandle();
    RegisterPrintJobFile(engine.CopyJobFile, handle);
    try {
        OpenPrintJobHandle(handle, engine.CopyJobFile);
    } catch (...) {
        UnregisterPrintJobFile(handle);
        throw;
    }
    // Stored only after the open succeeded, so a failed open leaves the handle at 0, as
    // copyjobForgetOpen had set it.
    engine.CopyJobHandle = handle;
    return PrintJobHandleFile(handle);
}

// The duplicate mark at the start of a copied page: the "duplicata" picture of the data folder
// across the page, between a neutral font and the bold Courier the duplicates go on in.
void copyjobWriteDuplicateMark()
{
    PrintJobFont(QStringLiteral("Arial"), 12, false, false, false);
    PrintPictureFile(GetDataFolder() + QStringLiteral("Anx\\duplicata.wmf"));
    PrintJobFont(QStringLiteral("Courier New"), 12, true, false, false);
}

} // namespace

qint16 CopyPageCounter()
{
    return copyJob().pageCounter;
}

void OpenPrintJobCopy(const QString& title)
{
    copyjobForgetOpen();
    PrintJobEngineState& engine = PrintJobEngine();
    // The previous copy is deleted so that the header below begins a new file.
    QFile::remove(platform::MapPath(engine.CopyJobFile));
    QFile& file = copyjobOpen();
    PrintJobHeader header;
    header.PrinterName = CurrentPrinterDeviceName();
    header.Title = title;
    WritePrintJobBytes(file, EncodePrintJobHeader(header));
    copyJob().pageCounter = 0;
}

PrintJobHeader ReopenPrintJobCopy()
{
    copyjobForgetOpen();
    QFile& file = copyjobOpen();
    SeekPrintJobFile(file, 0);
    const PrintJobHeader header = PrintJobDecoder(file, file.fileName()).readHeader();
    // Counting goes on from the stored total: a copy of 5 pages that receives 2 more is closed
    // with 7.
    copyJob().pageCounter = header.PageCount;
    // Reading the header left the position just behind it; without this seek the next page would
    // overwrite the first.
    SeekPrintJobFile(file, file.size());
    return header;
}

void ClosePrintJobCopy()
{
    PrintJobEngineState& engine = PrintJobEngine();
    if (engine.CopyJobHandle == 0 || !IsPrintJobHandleOpen(engine.CopyJobHandle))
        return;
    QFile& file = PrintJobHandleFile(engine.CopyJobHandle);
    // Must come before the handle is dropped, as it writes through the open file.
    RewritePrintJobPageCount(file, file.fileName(), copyJob().pageCounter);
    copyjobForgetOpen();
}

// Needs an open copy job. The page lengths are walked from the start of the file, and the next
// page copied counts as n + 1.
void SeekPrintJobCopyPage(int n)
{
    QFile& file = PrintJobHandleFile(PrintJobEngine().CopyJobHandle);
    SeekPrintJobFile(file, 0);
    PrintJobDecoder reader(file, file.fileName());
    reader.readHeader();
    reader.skipPages(n);
    copyJob().pageCounter = static_cast<qint16>(n);
}

void CopyPrintJobPages(int fromPage, int toPage, bool duplicate)
{
    PrintJobEngineState& engine = PrintJobEngine();
    if (engine.PageCounter <= 0 || engine.JobHandle == 0 || engine.CopyJobHandle == 0 ||
        !IsPrintJobHandleOpen(engine.JobHandle) || !IsPrintJobHandleOpen(engine.CopyJobHandle))
        return;
    // A range the user typed may pass the job's ends.
    const int first = std::max(fromPage, 1);
    // In a job of 8 pages, a request for 0 to 99 becomes 1 to 8. A range wholly outside the job
    // leaves first above last, and the loop does not run.
    const int last = std::min<int>(toPage, engine.PageCounter);

    QFile& job = PrintJobHandleFile(engine.JobHandle);
    QFile& copy = PrintJobHandleFile(engine.CopyJobHandle);
    // The current job may still be in use, so its position is put back after the copy for its next
    // read or write.
    const qint64 remembered = job.pos();
    SeekPrintJobFile(job, 0);
    PrintJobDecoder reader(job, engine.CurrentJobPath);
    reader.readHeader();
    reader.skipPages(first - 1);
    for (int page = first; page <= last; ++page) {
        copyJob().pageCounter += 1;
        const qint32 recordBytes = reader.readPageLength();
        qint32 length = recordBytes;
        // The length comes before the records, but the size of a duplicate mark is known only once
        // it is written. The place is kept so that the length can be corrected afterwards.
        const qint64 lengthPos = copy.pos();
        WritePrintJobInt32(copy, length);
        if (duplicate) {
            // The mark goes through the ordinary record writers. CopyTarget sends them to the
            // copy, and PageLength, which they advance, is lent to the copied page and then given
            // back, so the current job's own page length is not disturbed.
            const qint32 savedLength = engine.PageLength;
            engine.CopyTarget = true;
            engine.PageLength = length;
            try {
                copyjobWriteDuplicateMark();
            } catch (...) {
                // Both values are restored on failure too, or later prints would still go to the
                // copy job.
                engine.CopyTarget = false;
                engine.PageLength = savedLength;
                throw;
            }
            engine.CopyTarget = false;
            length = engine.PageLength;
            engine.PageLength = savedLength;
        }
        // The remaining length falls by the size of each re-encoded record, so encoding must give
        // exactly as many bytes as were read for the loop to stop at the page's end.
        for (qint64 left = recordBytes; left > 0;) {
            const QByteArray bytes = EncodePrintJobRecord(reader.readRecord(left));
            WritePrintJobBytes(copy, bytes);
            left -= bytes.size();
        }
        // With 500 bytes of records and a mark of 120, the stored 500 is replaced by 620. The
        // position then returns to the end, where the next page is appended.
        if (length != recordBytes) {
            const qint64 end = copy.pos();
            SeekPrintJobFile(copy, lengthPos);
            WritePrintJobInt32(copy, length);
            SeekPrintJobFile(copy, end);
        }
    }
    SeekPrintJobFile(job, remembered);
}

void CutPrintJobRange(const QString& title, int fromPage, int toPage)
{
    if (toPage < fromPage)
        return;
    PrintJobEngineState& engine = PrintJobEngine();
    OpenPrintJobForRead();
    OpenPrintJobCopy(title);
    CopyPrintJobPages(fromPage, toPage, false);
    ClosePrintJobCopy();
    // The job is closed before its file is deleted, since Windows may refuse to delete an open
    // file. The deletion precedes the rename because QFile::rename does not replace an existing
    // file.
    ClosePrintJob();
    const QString job = platform::MapPath(engine.JobPath);
    QFile::remove(job);
    QFile::rename(platform::MapPath(engine.CopyJobFile), job);
}

} // namespace kvb
