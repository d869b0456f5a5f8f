// The first step of a run: the received archive unzipped into the unzip folder, whole, or a
// diskette after the other from drive A:. An archive entry that would leave the unzip folder, a
// bad checksum or an entry longer than it says fails the unzip, and the unzip folder is then as it
// was (the entries go in only once all are whole); nothing is ever written outside it. Before anything of an archive is written,
// it is refused when its names hold a control character or differ only by case, or when it would
// take more than the bound of KVB.INI [PARAM] MAJ_TAILLE_MAX (in Mo, 1024 by default) once
// uncompressed.
#pragma once

#include "installer/options/installeroptions.h"

#include <QString>
#include <functional>

namespace kvb {

// The code of an unzip that failed (a damaged or unreadable archive, a refused entry) or of a
// diskette reload the user cancelled.
constexpr int UnzipFailed = 1;

// The bound on an archive's uncompressed size, in bytes.
qint64 LargestUpdateSize();

// Unzips the archive (a path text) into the folder, with its stored sub-folders; 0 when done,
// otherwise UnzipFailed and why in reason.
int UnzipWhole(const QString& archive, const QString& folder, QString& reason);

// The diskettes "A:\Maj.zi1" to "A:\Maj.zi<count>", each checked by its "A:\MultiDisk.txt" before
// it is copied into the unzip folder and unzipped there; the user is asked for each next one.
// 0 when all were reloaded, else the file error of a failed copy or UnzipFailed (with why in
// reason when an archive was refused).
int ReloadDiskettes(const InstallerOptions& options, const std::function<void()>& processEvents, QString& reason);

} // namespace kvb
