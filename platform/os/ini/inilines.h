// What one line of an INI file is under Windows' private-profile rules: a section header, a
// "key=value" line, or neither (blank lines, comments starting with ";", lines without "=").
// Each takes the line already trimmed.
#pragma once

#include <QStringView>

namespace platform {

bool IsIniSectionLine(QStringView trimmed);
// The name between "[" and the last "]" (or the end of the line), trimmed.
QStringView IniSectionName(QStringView trimmed);
// The key of a "key=value" line, trimmed; empty for any other line.
QStringView IniKeyName(QStringView trimmed);
// The value of a "key=value" line, trimmed, with one pair of surrounding quotes removed.
QStringView IniValueText(QStringView trimmed);
// Whether two section or key names are the same name, whatever their case.
bool IniSameName(QStringView a, QStringView b);

} // namespace platform
