// The first step of a run: the received archive unzipped into the unzip folder, whole, or a
// diskette after the other from drive A:. An archive entry that would leave the unzip folder
// fails the unzip; nothing is ever written outside it.
#pragma once

#include "installer/options/installeroptions.h"

#include <QString>
#include <functional>

namespace kvb {

// The code of an unzip that failed (a damaged or unreadable archive, a refused entry) or of a
// diskette reload the user cancelled.
constexpr int UnzipFailed = 1;

// Unzips the archive (a path text) into the folder, with its stored sub-folders; 0 when done.
int UnzipWhole(const QString& archive, const QString& folder);

// The diskettes "A:\Maj.zi1" to "A:\Maj.zi<count>", each checked by its "A:\MultiDisk.txt" before
// it is copied into the unzip folder and unzipped there; the user is asked for each next one.
// 0 when all were reloaded, else the file error of a failed copy or UnzipFailed.
int ReloadDiskettes(const InstallerOptions& options, const std::function<void()>& processEvents);

} // namespace kvb
