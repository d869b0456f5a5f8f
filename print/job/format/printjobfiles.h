// The engine's open job files. A handle is a number as VB numbers its files (1, 2, …; 0 is no
// file); the open-file table of 100 slots remembers which path each handle holds, so that a
// handle left open by an interrupted print is closed when its path is opened again. Such forced
// closings are logged in "prJob.log" of the working folder.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace kvb {

inline constexpr int PrintJobFileSlots = 100;

// The lowest handle number neither open nor registered.
qint32 FreePrintJobHandle();

// Opens the file of the path under the handle, for binary read and write (created when missing)
// or for reading only. Raises the file errors (53, 70, 75, 76).
void OpenPrintJobHandle(qint32 handle, const QString& path, bool readOnly = false);

// The open file of the handle, with the bytes held for it written first; error 52 when the
// handle holds no open file.
QFile& PrintJobHandleFile(qint32 handle);

// The current job's pages are held in memory and written some pages at a time, instead of record
// by record with two seeks a page. Whatever else reaches the file goes through PrintJobHandleFile,
// which writes the held bytes first, so the file reads the same whatever the order of calls; as
// before, the file is whole once the job is closed (its page count is written only then).
// Holds the bytes after those already written or held for the handle.
void BufferPrintJobBytes(qint32 handle, QByteArrayView bytes);
// Where the next byte written or held for the handle lands in its file.
qint64 PrintJobWritePosition(qint32 handle);
// Writes the value at that place of the file, in the held bytes when they cover it.
void PatchPrintJobInt32(qint32 handle, qint64 position, qint32 value);
// At the end of a page: writes the held bytes once they make a large enough piece.
void EndPrintJobHeldPage(qint32 handle);
bool IsPrintJobHandleOpen(qint32 handle);
// Error 52 when the handle holds no open file.
void CheckPrintJobHandle(qint32 handle);

// Closes the handle's file, its held bytes written (nothing when it is not open).
void ClosePrintJobHandle(qint32 handle);

// Stores (path, handle) in the first free slot; a slot already holding the path (case ignored) is
// first logged and unregistered. With all slots taken the file is not registered.
void RegisterPrintJobFile(const QString& path, qint32 handle);

// Closes the handle and frees the first slot holding it.
void UnregisterPrintJobFile(qint32 handle);

// The path of the handle in the table, "" when it is not registered.
QString RegisteredPrintJobPath(qint32 handle);

// Writing into an open job file, raising the file error of a write that fails.
void WritePrintJobBytes(QFile& file, QByteArrayView bytes);
void WritePrintJobInt32(QFile& file, qint32 value);
void SeekPrintJobFile(QFile& file, qint64 position);

// The header of the job file read again and written back with the page count; the file is left at
// the end of the header. path: shown when the file is damaged.
PrintJobHeader RewritePrintJobPageCount(QFile& file, const QString& path, qint16 pageCount);

// "prJob.log" of the working folder.
QString PrintJobLogPath();

} // namespace kvb
