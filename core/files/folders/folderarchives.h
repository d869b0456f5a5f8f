// The numbered zip archives in which files that leave a folder are kept: in the folder, the
// archives named after the folder (or after a given name) followed by a number from 1 up written
// on four digits ("ERR0001.zip", "ERR0002.zip", … in EDI-LOG\ERR\). An archive still named
// without a number ("ERR.zip") becomes number 1 when that number is free. Paths are the system's
// path texts. A failure is said in a message box, and no file leaves a folder unless it is safely
// in an archive.
#pragma once

#include <QString>

namespace kvb {

// archivePath: folder, name and extension ("Rbq\RBQ.ZIP"). Extracts every file of each existing
// archive of that name (name + four digits + the same extension), from number 1 to 9999, into the
// folder; a file kept in several archives comes out as the last one holds it.
void ZipFolderToArchives(const QString& archivePath);

// Brings source back from the archives of its folder, trying the archives from number 1 up until
// the file is there (a file still loose in the folder is taken as it is), then moves it onto
// target, which is replaced. When no archive holds it, says "Le fichier " + source +
// " n'existe pas." and target stays absent. A target that is source itself leaves the file where
// it was brought back.
void ZipAndMoveFile(const QString& source, const QString& target);

// Copies source onto target unless they are the same path, adds target (a file, or a pattern such
// as "EDI-LOG\*.TXT") to the last archive of target's folder, or with checkSize to a new one when
// the last holds more than 300 files, weighs more than 10 MB or cannot be read, then deletes the
// files filed. A pattern that matches nothing files nothing.
void ZipToFolderArchive(const QString& source, const QString& target, bool checkSize);

} // namespace kvb
