// The teledeclaration layouts shipped with the program ("TD-RCM.txt", "TD-DE.txt"), put into
// "ANX\IFU\" of a data folder where they are missing, and the covering letter of the statements
// 2561-TER put into the template folders of both letter editors; what the office has stays.
#pragma once

#include <QString>

namespace kvb {

// dataFolder: a native folder. False when a missing file could not be written.
bool InstallIfuLayoutFiles(const QString& dataFolder);

} // namespace kvb
