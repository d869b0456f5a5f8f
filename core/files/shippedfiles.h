// The files the program ships to an office (layouts, formula files, templates), put into its data
// folder where they are missing: a file already there, perhaps changed by the office, stays.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kvb {

// dataFolder: a native folder; folder "ANX/IFU"; the files read from resourceFolder (":/ifu/IFU/").
// False when a missing file could not be written.
bool InstallShippedFiles(const QString& dataFolder, const QString& folder, const QString& resourceFolder, const QStringList& names);

// The file at that native path, when missing, gets these bytes, written whole. False when it
// could not be written.
bool InstallShippedBytes(const QString& path, const QByteArray& bytes);

} // namespace kvb
