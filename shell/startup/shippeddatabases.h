// The databases the program ships (core/files/shippedfiles.h): made once when the program is built,
// by a first start made the long way, rather than at each office's first start; and the
// demonstration they hold put in place at a first start, its texts naming the folder it was made
// in written again for the office's.
#pragma once

#include <QDate>
#include <QString>

namespace kvb {

// Makes them into folder (a native folder, emptied first) for the day: the data folder of a first
// start that ships nothing, the side databases, and the text of the folder they were made in. The
// caller gives the program its own Windows, temporary and drive folders: the first start writes
// its settings and the opener's model there. False when one could not be made.
bool MakeShippedDatabases(const QString& folder, const QDate& day);

// Into dataFolder, from the shipped folder, the demonstration's year "ZIVUVU.MDB" and the files it
// leaves beside it, those the folder lacks, its texts that name the folder it was made in naming
// dataFolder. False, and no demonstration left, when none is shipped or it could not be written.
bool InstallShippedDemo(const QString& shipped, const QString& dataFolder);

} // namespace kvb
