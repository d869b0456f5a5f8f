// The files the program ships to an office (layouts, formula files, letter and fee templates), put
// into its data folder where they are missing: a file already there, perhaps changed by the office
// or sent to it since, stays in place.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvb {

// dataFolder: a native folder; folder "Anx/IFU", found there whatever its case, as the files are;
// the files read from resourceFolder (":/ifu/IFU/"). False when a missing file could not be written.
bool InstallShippedFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names);

// Every file under resourceFolder (":/rents/Gestion"), subfolders included, into the native
// folder target at the same relative place. False when a missing file could not be written.
bool InstallShippedTree(const QString& resourceFolder, const QString& target);

// The file at that native path, when missing, gets these bytes, written whole. False when it
// could not be written.
bool InstallShippedBytes(const QString& path, const QByteArray& bytes);

} // namespace kvb
