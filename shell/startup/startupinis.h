// Where the start-up finds the program's ini "KVB.INI" and the data, from the product ini
// "TALVO.INI".
#pragma once

#include <QString>

namespace kvb {

// programFolder and windowsFolder end with "\". The program folder's "KVB.INI", else the Windows
// folder's, else the bare name, which the ini routines look for in the Windows folder.
QString LocateProgramIni(const QString& programFolder, const QString& windowsFolder);

// The program ini settled: its path, [PARAM] WM_SETTINGCHANGE at 0, writable.
void SettleProgramIni(const QString& path);

// The quit signal "FINKVBC" this workstation left in the data folder is removed.
void ClearOwnQuitSignal(const QString& dataFolder);

} // namespace kvb
