// The life cycle of the current print job: open, pages, close, reopen to append or to read, and
// the section bookmarks of its companion ini. Every printing feature goes
//     ShowPrintDialog, OpenPrintJob, (NewPrintPage, record writers, EndPrintPage)*, ClosePrintJob,
//     DispatchPrintJob
// Errors of file access and of the ini writer go to the caller.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QString>

namespace kvb {

// Starts a new job at JobPath: the old file there is deleted, its companion ini gets
// "JOB" / "COUNT" = "0", PageOrientation = 1, RangeAllowed = true, JobOutputDone = false.
void OpenPrintJob(const QString& title);

// Begins the next page; in archive capture mode writes the "Imprimé le" stamp first. A 32,768th
// page is refused (error 6): the header counts pages in 16 bits.
void NewPrintPage();

// Writes the length of the page begun last over its length field.
void EndPrintPage();

// Appends the attachments the print dialog asked for, writes the page count and closes the file.
// The argument is not used (callers pass "").
void ClosePrintJob(const QString& unused = QString());

// Reopens the job at JobPath to append pages after its last one; its sections are kept.
PrintJobHeader ReopenPrintJob();

// Opens the job at JobPath to read or copy its pages, just after the header; an empty title is
// given as DefaultJobTitle.
PrintJobHeader OpenPrintJobForRead();

// A bookmark for the section that starts at the next page.
void AddPrintJobSection(const QString& title);

// Appends the record to the current job, or to the copy job while CopyTarget is set, and adds its
// size to PageLength. With no file open, raises error 52; a page that would pass the 32-bit
// length of its field is refused (error 6) and nothing is written.
void WritePrintJobRecord(const PrintJobRecord& record);

} // namespace kvb
