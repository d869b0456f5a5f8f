// Listings of folder trees: the program-wide file list that a caller empties, fills and reads
// (the files of the closing prints to zip, the folders to copy), and the one-line-per-entry
// listing of a whole tree.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// Appends to lines one line per entry of the tree under folder (ending with "\"), hidden entries
// included: folder + name for a file, and for a sub-folder first its own contents, then
// folder + name + "\". The caller writes the lines to its text file. Answers 0, or the number of
// the error that stopped the walk (76 a folder that is not there, 70 one that cannot be read);
// the lines written before it stay.
int WriteFolderListing(const QString& folder, QStringList& lines);

// Empties the folder tree (read-only files too) and makes the folder again (with its parents).
// The listing of the tree is kept meanwhile in "Disk.txt" of the work folder. 0, or the number of
// the listing's error, in which case nothing is deleted.
int DeleteListedTree(const QString& path);

} // namespace kvb
