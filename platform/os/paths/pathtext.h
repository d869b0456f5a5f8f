// Small operations on the path texts the system holds; a folder text ends with "\".
// Both "\" and "/" count as separators, since native paths travel in the same texts.
#pragma once

#include <QString>

namespace platform {

// "C:\Compta" -> "C:\Compta\"; a text already ending with a separator, or empty, is unchanged.
QString WithTrailingBackslash(const QString& folder);

// "C:\Compta\" -> "C:\Compta"; a drive root ("C:\") and "/" keep their separator.
QString WithoutTrailingBackslash(const QString& folder);

// The path cut after its last separator: "C:\Compta\KVB.MDB" -> "C:\Compta\"; "" when it has none.
QString FolderOfPath(const QString& path);

// The part after the last separator: "C:\Compta\KVB.MDB" -> "KVB.MDB".
QString FileNameOfPath(const QString& path);

} // namespace platform
