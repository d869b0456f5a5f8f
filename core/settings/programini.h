// The program's own INI file, KVB.INI: where it lives, and the workstation switches of its
// [PARAM] section that the core services read (USER, TRACE, ORDIWEX, the cheque-printing keys…).
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// KVB.INI of the program folder when that file exists, else KVB.INI of the Windows folder.
QString FindProgramIni();

// The path start-up settled; FindProgramIni() until it settles one.
QString ProgramIniPath();
void SetProgramIniPath(const QString& path);

// One key of KVB.INI [PARAM] (ReadIniKey / WriteIniKey).
QString ReadProgramParam(const QString& key, const QString& defaultValue);
void WriteProgramParam(const QString& key, const QString& value);

// Shows a diagnostic message in a plain box, only when KVB.INI [PARAM] TRACE is 1.
void TraceMsg(const platform::Variant& message);

// KVB.INI [PARAM] ORDIWEX is 1: the maker's own workstation.
bool IsMakerWorkstation();

} // namespace kvb
