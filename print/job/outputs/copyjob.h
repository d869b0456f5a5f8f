// The copy job: a second job file ("prJobCopy.tmp" of the working folder) into which pages of the
// current job are copied, to cut a page range out of it or to stamp each page as a duplicate.
// Only one copy job exists at a time.
#pragma once

#include "print/job/format/printjobrecord.h"

#include <QString>

namespace kvb {

// Pages in the copy job so far.
qint16 CopyPageCounter();

// Starts a new, empty copy job (an open one is closed first).
void OpenPrintJobCopy(const QString& title);
// Reopens the copy job file to append pages after its last one; returns its header.
PrintJobHeader ReopenPrintJobCopy();
// Writes the page count and closes the copy job; nothing when none is open.
void ClosePrintJobCopy();
// Places the copy job just after its page n, which becomes its page count.
void SeekPrintJobCopyPage(int n);

// Copies pages fromPage to toPage of the current job (open for reading or writing) to the end of
// the copy job, the range kept within the job's pages; with duplicate, each copied page begins
// with the duplicate mark. Nothing happens when the current job has no page or no copy job is
// open. The current job's position is left as it was.
void CopyPrintJobPages(int fromPage, int toPage, bool duplicate);

// Cuts the closed job at JobPath down to pages fromPage to toPage, renumbered from 1, through the
// copy job titled title. Nothing happens when toPage < fromPage. The file steps after the copy
// (old job deleted, copy renamed) ignore their errors.
void CutPrintJobRange(const QString& title, int fromPage, int toPage);

} // namespace kvb
