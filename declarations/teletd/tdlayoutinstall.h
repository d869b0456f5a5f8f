// The teledeclaration layouts shipped with the program, put into a folder of the data folder
// where they are missing; a layout the office was sent since stays in place.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// dataFolder: a native folder; folder "ANX/IFU"; the files read from resourceFolder (":/ifu/IFU/").
// False when a missing layout could not be written.
bool InstallTdLayoutFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names);

} // namespace kvb
