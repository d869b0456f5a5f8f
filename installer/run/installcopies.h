// The copies of an update, from the unzipped tree into the program folder, and the notes the run
// leaves beside them: the copy tags of the saving copies, the date of the replaced main program.
// Every copy but those that raise below ignores its own failure: the file stays as it was.
#pragma once

#include "installer/folders/installerfolders.h"
#include "installer/options/installeroptions.h"

#include <QString>

namespace kvb {

struct InstallPaths {
    QString tree;    // the unzipped files, without a final "\"
    QString program; // the program folder, without a final "\"
};

// Copies source onto target, making the target a program when it is one; False when it failed.
bool CopyInstalledFile(const QString& source, const QString& target);

// The saving copy of the whole program folder into "<program>-SAV\Copie de KVB\", made when the
// program copy tag is set and is not the one its "log.txt" holds. Raises the failure of the copy.
void SaveProgramCopy(const InstallerOptions& options, const InstallPaths& paths, const CopyProgress& progress);

// "LOG\KVB_EXE.VER": the date of the main program the update replaces, when the dates differ.
void WriteVersionNote(const InstallerOptions& options, const InstallPaths& paths);

// The main program: over "KVB.EXE", or with RUNKVB to "KVB-MAJ.EXE" first, the old one removed
// only once that copy is made. Raises the failure of the copy, a missing file in the tree apart.
void CopyMainProgram(const InstallerOptions& options, const InstallPaths& paths);

// The consultation program the same way, when the program folder held one; failures ignored.
void CopyConsultationProgram(const InstallerOptions& options, const InstallPaths& paths);

// The databases and the data file. An existing "Kvb.mdb" is replaced only in a restore, whose copy
// raises its failure; the update's "KvbMDB.mdb" lands only where there is no "Kvb.mdb".
void CopyDatabases(const InstallerOptions& options, const InstallPaths& paths);

// The fonts of "#FONTS" into the program's own fonts folder.
void CopyFonts(const InstallPaths& paths);

// The components of "#DLL" (not its subfolders) into the system folder; a component that is no
// program and fails to copy is told by its own message, and the next one follows. None is
// registered: registering runs the component's code, and no received code is ever run.
void CopyComponents(const InstallPaths& paths);

// The closed-year databases of "ANT" into "<program>-SAV\ANT\", for the files it lacks, when
// the closed-year copy tag is set and new. Raises the failure of the copy.
void SaveClosedYearCopy(const InstallerOptions& options, const InstallPaths& paths, const CopyProgress& progress);

// The folders of the update, in their order and with their conditions. A folder whose copy fails
// stops at that file; the next folder follows. False when any failed.
bool CopyUpdateFolders(const InstallPaths& paths, const CopyProgress& progress);

} // namespace kvb
