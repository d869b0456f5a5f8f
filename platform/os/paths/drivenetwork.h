// The network name of a drive, as the path mapper's drive table gives it (paths.h): the share
// placed on the same folder as the drive. A share of this very machine ("\\<host name>\x") that
// the table does not place is the network form of the folder x of drive C:, and the mapper reads
// it back there.
#pragma once

#include <QString>

namespace platform {

// "\\SERVER\SHARE" when the drive table places a share on the drive's folder; "" otherwise.
QString DriveNetworkName(const QString& drive);

} // namespace platform
