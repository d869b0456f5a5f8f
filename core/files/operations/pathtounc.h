// The network (UNC) form of a drive path, for paths another workstation must reach.
#pragma once

#include <QString>

namespace kvb {

// "X:\rest" as "\\SERVER\SHARE\rest" when the drive is placed on a share, else, for drive C:, as
// "\\<this machine>\rest" (which the path mapper reads back as C:\rest). Any other path, a local
// drive other than C: (whose share this machine could not map back) and a machine without a name
// give the path unchanged. Never raises.
QString PathToUnc(const QString& path);

} // namespace kvb
