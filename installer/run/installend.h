// The end of a run: the logs per database, the renamed programs, the end message, the marker
// the main program waits for, and the restart of the main program when the options ask for it.
#pragma once

#include "installer/options/installeroptions.h"

#include <QString>

namespace kvb {

// With a log text: one new "LOG\<database>_<DDMMYYYYhhmmss>.log" per "KVB*.MDB" of the program
// folder but "KVBREM.MDB", holding the time and the log text.
void WriteRunLogs(const InstallerOptions& options);

// A "KVB-MAJ.EXE" (or "KVBC-MAJ.EXE") of the program folder takes the place of the program.
void RenameUpdatedPrograms(const QString& programFolder);

// "L'installation est terminée.", "La restauration de KVB.MDB est terminée." or "Le
// rechargement de la mise à jour est terminé.".
QString EndMessage(const InstallerOptions& options);

// [MAJ] STATUS = "1" in the waiting-update marker, when there is one.
void MarkUpdateInstalled();

// The outside programs a run used to start are never started here; with RUNKVB the main program
// is, with the user's own rights.
void StartAfterRun(const InstallerOptions& options);

} // namespace kvb
