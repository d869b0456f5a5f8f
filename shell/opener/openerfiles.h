// The files and marks the opening of an accounting-year database keeps up to date around it:
// the dates of the program versions met, the consultation program left by an update, the work
// folder's "Kvb.log" that start-up reads to reopen the last database, and the closing archive
// folder.
#pragma once

#include <QString>

namespace kvb {

// When the data folder's "KVB.EXE" has another file date than parameter 305, records that date
// in 305, the accounting date in 306 and today in 307; the same for "KVBC.EXE" with 308 to 310.
void RecordProgramVersionDates();

// Puts the program folder's "KVBC-MAJ.EXE" in the place of "KVBC.EXE"; a program in use stays.
void InstallUpdatedConsultationProgram();

// Writes the database path as the only line of the work folder's "Kvb.log".
void RecordLastOpenedDb(const QString& databasePath);

// The data folder's "ARCH" folder, where the closings archive their prints.
void MakeClosingArchiveFolder();

} // namespace kvb
