// How the installer starts: what it finds beside itself, then the checks of its dialog's load
// (options, mode, folders, target, required file, version test, document). Refusals are shown
// through the dialog service. The installer folder is a path text with its final "\".
#pragma once

#include "installer/options/installeroptions.h"

#include <QString>

namespace kvb {

enum class InstallerStart {
    Dialog,  // "KvbMdb.zip", "Maj.zip" or "Maj.zi1" is there
    Nothing, // none of them: the program ends (a reload batch beside it is never started)
};
InstallerStart ChooseInstallerStart(const QString& installerFolder);

enum class InstallerLoaded {
    ShowDialog,
    RunAtOnce, // "STARTMSG=NO"
    End,       // refused: the program ends
};

// The load of the dialog: fills options and settles the folders the run works in (the program
// folder becomes the folder the workstation files are read in, and KVB.INI the program ini).
InstallerLoaded LoadInstaller(const QString& installerFolder, InstallerOptions& options);

// "TALVO.INI" [PATHAPP] KVB without its final "KVB.EXE" (default "C:\VEVAZUZ\KVB\"), and the
// same for the backup program QZT.
QString GetKVBPath();
QString GetQZTPath();
// The main program itself, as "TALVO.INI" names it.
QString MainProgramPath();

} // namespace kvb
