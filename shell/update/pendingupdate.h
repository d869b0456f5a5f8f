// The update downloaded into "-SAV\Maj\" waits to be installed: at start-up the user is offered to
// install it now (the program quits and the installer starts), and once the installer has put it
// in place ("C:\MAJKVB.INI" [MAJ] STATUS = 1) the folder and the marker are cleaned.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct PendingUpdateHost {
    // The quitting sequence without prompt; False when the program may not end.
    std::function<bool()> quit;
    // Starts the installer found (native path).
    std::function<void(const QString& program)> start;
    // Unloads the main window once the installer runs.
    std::function<void()> unloadMain;
};

// The update folder holds a program ("*.exe").
bool UpdateWaiting(const QString& updateFolder);

// The installer to start: "PONTREL.EXE", else the first "MAJ*.EXE"; "" when none (native path).
QString PendingInstaller(const QString& updateFolder);

// Before the installer starts: the product ini ("TALVO.INI") names this program's office folder
// as the main program's ([PATHAPP] KVB = data folder + "KVB.EXE") unless the office's set-up names
// one already, so that the installer updates, and tests for programs in use, the folder this
// program runs on.
void NameProgramForInstaller(const QString& productIni, const QString& dataFolder);

void PendingUpdatePrompt(const QString& updateFolder, const PendingUpdateHost& host);

} // namespace kvb
