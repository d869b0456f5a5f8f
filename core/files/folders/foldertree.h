// Whole folder trees: their list of files, their size and their copy. Paths are texts of the
// system; a folder is given without its final "\" (one is tolerated).
#pragma once

#include <QString>

namespace kvb {

// Every file of the tree as folder + "\" + name, CR LF between lines: a folder's files first, in
// name order, then the lists of its sub-folders in name order. A missing folder raises 76.
QString ListFolderTree(const QString& folder);

// The total length of the files of the tree. A missing folder raises 76; a total beyond a 32-bit
// count raises 6 (overflow).
qint32 GetFolderSize(const QString& folder);

// Copies the files of source (a folder, or folder\pattern with "*") into target, and with
// recurse the sub-folders of a folder source too, making the target folders as needed. A file
// whose target is read-only is left as it is. A file that cannot be copied does not stop the
// others; the answer is False when any could not be copied.
bool CopyFolderTree(const QString& source, const QString& target, bool recurse);

} // namespace kvb
