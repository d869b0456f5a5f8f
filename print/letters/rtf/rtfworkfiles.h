// The work files letters are merged into before their caller appends them to its document. A run
// of letters (FusionRunId) merges every letter into the same work file and reads it back at once:
// from the second letter to a file on, its text is kept in memory, read from there by
// ReadRtfTemplate and SplitRtfFile, and the file gets the last one when the run ends. The first
// letter of a file is written at once, so that a work folder that cannot be written still says so.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kvb {

// Replaces the file's content with bytes (on the disk, or kept for the run); false when the file
// cannot be written.
bool WriteRtfWorkFile(const QString& nativePath, const QByteArray& bytes);
// The content kept in memory for the file; nothing when the disk holds it.
std::optional<QByteArray> KeptRtfWorkFile(const QString& nativePath);
// The file deleted, with what was kept of it.
void RemoveRtfWorkFile(const QString& nativePath);
// Every file kept in memory written to the disk; the end of a run.
void WriteKeptRtfWorkFiles();

} // namespace kvb
