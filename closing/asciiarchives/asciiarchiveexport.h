// "Archives ASCII": the three files written in the data folder, then copied volume after volume to
// the removable medium (a ZIP disk or USB key, or diskettes), or into the office's archive tree in
// the closing-archive mode, and deleted from the data folder.
#pragma once

#include <QString>

namespace kvb {

// Where the files go, the words the prompts use and what a volume holds.
struct AsciiArchiveMedium {
    QString target;       // as the program writes paths
    QString drive;        // "A:" or the removable medium's drive
    QString one, several; // "le disque ZIP" / "ZIP ou clé USB", "la disquette" / "disquette(s)"
    qint64 limit = 0;     // 0: no split
    bool archiveTree = false;
};

// removable: the ZIP disk or USB key was chosen; drive: the backup settings' drive ("A:\").
AsciiArchiveMedium AsciiArchiveMediumOf(bool removable, const QString& drive, bool archiveTree, const QString& archiveFolder);

// date "DD/MM/YYYY"; the counts as typed. False when a volume prompt was cancelled, the run
// stopped or a copy failed.
bool ExportArchivesAscii(const QString& date, const QString& deeds, const QString& successions, bool removable);

} // namespace kvb
