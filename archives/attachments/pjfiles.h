// The attachment folders: the root (the office's "Components" folder) and one folder per account,
// named after its NUM. An attachment is a plain file of that folder.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The native root, ending with "/".
QString PJRootFolder();
// The native folder of an account, ending with "/".
QString PJFolder(const QString& num);
// The plain files of a folder (hidden ones left out) in the order the file system gives them;
// empty when the folder is missing.
QStringList PJFiles(const QString& folder);

// The account of NUM (trimmed; "0" or empty is none) has a file in its folder; with linked, a
// linked account's file counts too when it has none of its own. An unreadable folder counts as
// having files.
bool PJExist(const QString& num, bool linked, bool inArchive = false);
bool PJExist_ComptesLies(const QString& num, bool inArchive = false);

// A file name's extension (from its last ".", included) or the name without it.
QString PartieNomFichier(const QString& name, bool wantExtension);

} // namespace kvb
