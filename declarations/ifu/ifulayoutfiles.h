// The teledeclaration layouts shipped with the program ("TD-RCM.txt", "TD-DE.txt"), put into
// "ANX\IFU\" of a data folder where they are missing; a layout the office was sent stays.
#pragma once

#include <QString>

namespace kvb {

// dataFolder: a native folder. False when a missing layout could not be written.
bool InstallIfuLayoutFiles(const QString& dataFolder);

} // namespace kvb
