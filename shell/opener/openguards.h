// The checks and files of the opening of an accounting-year database that stand apart from the
// main window: the annual closing running on another workstation, the failed account
// renumbering, the workstation's lock and draft files, the EDI network settings and whether
// entry is allowed. Database paths are path texts of the system ("C:\Compta\KVB.MDB").
#pragma once

#include <QString>

namespace kvb {

// The workstation running the annual closing, as the data folder's "CLOAN.TXT" names it; 0
// when there is no such file or it holds no number above 0.
int AnnualClosingWorkstation();

// Refuses, with its message, while another workstation than this one (KVB.INI [PARAM] USER)
// runs the annual closing (its marker still held). True when refused.
bool RefusedDuringAnnualClosing();

// Refuses, with its message, when this workstation has no number. True when refused.
bool RefusedWithoutWorkstationNo(int workstationNo);

// Refuses, with its message, when "Kvb-RenumDAP" of the data folder tells of a failed account
// renumbering. True when refused.
bool RefusedAfterFailedRenumbering();

// The shared lock file: the database path with ".OCC" in place of ".MDB". Every workstation,
// the one running the annual closing included, shares it, so that their locks meet.
QString LockFilePathFor(const QString& databasePath);

// The workstation's entry draft: the draft folder, the database's file name without its
// extension, the workstation number and ".TMP" (KVB3.TMP).
QString DraftFilePathFor(const QString& databasePath, int workstationNo);

// Writes the office's CRPCEN into the entry "crpcen" of "PlaneteV4.config" of the system folder,
// when that file has one; otherwise the file is left as it is.
void WriteCrpcenToPlanete(const QString& crpcen);

// Entry is allowed in the database: it is not a closed year's copy under "ANT\".
bool EntryAllowedIn(const QString& databasePath);

} // namespace kvb
