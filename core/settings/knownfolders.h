// The special folders of the user and of the machine, as path texts ending with "\". Here they
// are the desktop's folders of the Linux session and the program's stand-ins for Windows'
// folders (see ProgramFolders); none of these routines raises.
#pragma once

#include <QString>

namespace kvb {

// The folder of the open accounting-year database.
QString GetDataFolder();

// The data folder's folder of annexes (formulas, layouts, the maker's components, side databases),
// one folder whatever case a path gives its name.
inline const QString AnnexFolderName = QStringLiteral("Anx");

// The user's desktop, made when missing; "C:\WINDOWS\BUREAU\" when the session has none.
QString GetDesktopPath();

// The native path of the file name on the user's desktop, for the exports that Qt writes there.
QString DesktopFile(const QString& name);

// The user's own application data (the roaming profile on Windows); "C:\" when unknown.
QString GetAppDataPath();

// The application data shared by every user of the machine: "C:\ProgramData\" of the drive table,
// as on Windows.
QString GetCommonAppDataPath();

// The user's temporary folder.
QString GetTempFolder();

// "Mes documents\PDF files\AutoSave\" beside the desktop folder; "" when there is no desktop.
QString GetPdfAutoSaveFolder();

// GetAppDataPath + "Bremodin_WEX\".
QString GetMakerAppDataFolder();

} // namespace kvb
