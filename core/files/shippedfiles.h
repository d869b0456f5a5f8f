// The files shipped with the program (layouts, letter and fee templates), put into the data folder
// where they are missing; a file the office changed or was sent since stays in place.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// dataFolder: a native folder; folder "ANX/IFU"; the files read from resourceFolder (":/ifu/IFU/").
// False when a missing file could not be written.
bool InstallShippedFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names);

// Every file under resourceFolder (":/rents/Gestion"), subfolders included, into the native
// folder target at the same relative place. False when a missing file could not be written.
bool InstallShippedTree(const QString& resourceFolder, const QString& target);

} // namespace kvb
