// The general letter templates shipped with the program ("Lettres-types\01 - Lettre vierge
// client.rtf", the blank letter the letters windows open), put into both letter folders of a data
// folder where missing.
#pragma once

#include <QString>

namespace kvb {

// dataFolder: native. Never over a file already there; false when a missing one could not be written.
bool InstallLetterFiles(const QString& dataFolder);

} // namespace kvb
