// The folders the program works in. Start-up sets them once from the settings and the command
// line; until then each has a per-user default. Every folder is a native absolute path without a
// final separator; a setter takes any path text the system holds (Windows-style or native) and
// maps it; an empty text restores the default.
#pragma once

#include <QString>

namespace platform {

class ProgramFolders {
public:
    // The folder of the running executable (default: where the executable is).
    static QString program();
    static void setProgram(const QString& folder);

    // The current data folder, the folder of the open accounting-year database; relative paths of
    // the system resolve against it (default: ~/.local/share/kvb).
    static QString data();
    static void setData(const QString& folder);

    // Stands in for the user's Windows temporary folder (default: kvb-<uid> under the system's
    // temporary folder, so that users of one machine never share it).
    static QString temp();
    static void setTemp(const QString& folder); // tests, benchmarks and the shipped databases' maker alone: files in their tree

    // The program's work folder (default: "KVB" under the temporary folder, as the system makes it).
    static QString work();
    static void setWork(const QString& folder);

    // Stands in for the Windows folder: where an INI file named without a folder ("KVB.INI")
    // lives (default: ~/.config/kvb).
    static QString windows();
    static void setWindows(const QString& folder); // tests, benchmarks and the shipped databases' maker alone: INI files in their tree

    // Creates the temporary, work and Windows folders, which Windows always has; the program and
    // data folders belong to the installation and the office.
    static void createSystemFolders();
};

} // namespace platform
