// Deleting files and whole folder trees. Every failure goes to the caller as the file error
// (53 nothing to delete, 70 a read-only or locked file, 76 a missing folder); callers that accept
// a failure catch it.
#pragma once

#include <QString>

namespace kvb {

// Deletes the files the path names; its last part may hold "*" and "?" (Windows patterns).
// A pattern that names no file raises 53, as does a missing file.
void KillFile(const QString& path);

// Deletes every plain file of the folder (final "\" optional), not its sub-folders. The first
// file that cannot be deleted stops the work and raises.
void KillFolderFiles(const QString& folder);

// Deletes the folder with all its files and sub-folders (final "\" optional).
void DeleteFolderTree(const QString& folder);

} // namespace kvb
