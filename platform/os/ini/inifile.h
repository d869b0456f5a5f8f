// INI files with the semantics of Windows' private-profile functions (not QSettings): sections
// and keys match whatever their case, a missing file, section or key gives the default, a write
// creates the file and the section and keeps every other line, comment and the order. Values come
// back raw: trimmed, one pair of surrounding quotes removed, nothing unescaped. Files are in
// Windows-1252 with CR LF.
//
// The file is any path text of the system (see MapPath); as on Windows, a path that is not
// absolute ("KVB.INI") names a file of the Windows folder (ProgramFolders::windows()).
// Reading never raises; writing raises 53, 70, 75 or 76 when the file cannot be written, and 5
// for names or values that would break the file's lines (see IniDocument::setValue).
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// bufferSize: for callers that read into a fixed buffer as on Windows, the answer (value or
// default) is cut to bufferSize - 1 characters; 0 means no limit.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file, int bufferSize = 0);

// The leading whole number of the value ("12abc" gives 12, "abc" gives 0); the default when the
// key is missing or empty.
int GetPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& file);

void WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// In file order, each name once, spelled as its first occurrence. Tests alone: the tests' fake EDI
// gateway reads its scripts with them.
QStringList GetPrivateProfileSectionNames(const QString& file);
QStringList GetPrivateProfileKeys(const QString& section, const QString& file);

} // namespace platform
