// Where the maker's components and the ini files a standard user may not write in system folders
// live on this workstation.
#pragma once

#include <QString>

namespace kvb {

// The component folder: the data folder's "SUBST_W10\DLL\" when an entry "SUBST_W10" exists in
// the data folder; else, with KVB.INI [PARAM] PATH_DLL = 1, GetMakerAppDataFolder + "DLL\"
// (made here); else GetCommonAppDataPath + "Bremodin_WEX\".
QString GetDllFolder();

// The Windows folder and its "System32\" folder, as the program's stand-in gives them.
QString GetWindowsFolder();
QString GetSystemFolder();

// The path to use instead of one in a system place. A path in the system folder, in the Windows
// folder or on drive C: keeps only its file name, put after the redirect folder; a name or a
// relative path is put after it; a full path elsewhere (another drive, a folder of this machine)
// is already a place the user may write and comes back unchanged. The redirect folder is made.
QString RedirectSysPathAppData(const QString& path); // under GetMakerAppDataFolder
QString RedirectSysPathDll(const QString& path);     // under GetDllFolder

} // namespace kvb
