// The entries of a folder chosen by a file pattern as Windows reads one ("*.IMP", "ERR*.TXT",
// "*.*"): "*" any run, "?" any one character, case ignored, and a final ".*" that also takes a
// name without extension. The office's folders come from Windows, so their names match that way.
#pragma once

#include <QString>
#include <vector>

namespace kvb {

bool MatchesFilePattern(const QString& name, const QString& pattern);

struct FolderEntry {
    QString name;
    bool isFolder = false;
};

// The files and sub-folders of a native folder whose names match the pattern, hidden and system
// ones included, "." and ".." excepted, in name order with case ignored. A symbolic link to a
// folder is left out, so that a walk over a tree never loops. A missing or unreadable folder
// gives nothing.
std::vector<FolderEntry> MatchingFolderEntries(const QString& nativeFolder, const QString& pattern);

} // namespace kvb
