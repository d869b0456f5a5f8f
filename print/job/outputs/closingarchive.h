// The closing-archive index: while the annual closing prints the year's documents as one job, a
// table of contents (documents, chapters) and an index of accounts with their pages are kept in
// "PLA.GED" of the data folder, so that the archived job can be browsed later. The closing prints
// call these at document, chapter and account boundaries; with indexing off every one of them
// does nothing. Page numbers are the job's PageCounter at the moment of the call. Database
// errors (file or table missing) go to the caller, the annual closing.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>

namespace kvb {

// Indexing is on: set at start-up from archive capture mode, switched by the annual closing.
bool ArchiveIndexEnabled();
void SetArchiveIndexEnabled(bool on);
// Between OpenArchiveIndex and CloseArchiveIndex. Tests alone: road missing: the print engine's archive index state.
bool ArchiveIndexOpen();

// Empties "PLA.GED", records the title and the accounting date (parameter 2), and prints the
// archive's title page.
void OpenArchiveIndex(const QString& title);
// Writes the whole-job row and closes "PLA.GED"; entries still open write nothing.
void CloseArchiveIndex();

// A chapter, begun with a title page of its own (which counts in its pages).
void BeginArchiveTocChapter(const QString& name);
void EndArchiveTocChapter();
// A document, inside or outside a chapter.
void BeginArchiveTocDoc(const QString& name);
void EndArchiveTocDoc();

// Takes the index keys of the account on the current row of the CPT recordset.
void SetArchiveIndexCpt(const platform::db::Recordset& account);
// Writes the INDEX row of the account taken last, then forgets it.
void WriteArchiveIndexEntry();

// A title page in the current job, while the index is open: with the office's name, CRPCEN
// number and the archive's software credits, or the title alone.
void PrintJobTitlePage(bool withOffice, const QString& title);

// The office's empty "PLA.GED", put into the native data folder when missing (an index already
// there stays); made aside and renamed, so that a start killed meanwhile leaves no half file.
// False when it could not be made.
bool InstallArchiveIndexDb(const QString& dataFolder);

} // namespace kvb
