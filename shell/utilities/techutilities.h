// What the technical utilities window lists and switches, without the window: the safety copies
// of the open database (made before an intervention, or of the closed years before an update)
// and the marker that deactivates the previous-year archive.
#pragma once

#include "core/records/year/archivenames.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The copies one list of the window shows.
struct TechCopyList {
    QString folder;    // the -SAV folder (list 0) or its "ANT\" (list 1), made when missing
    QStringList files; // the copies' file names, in list order
    QStringList lines; // what the list shows of each
};

// List 0: the copies of the open database ("KVB.mdb du 01-02-2024 à 10:11:12"); list 1: every
// "KVB*.MDB" of the closed years' copies, by name.
TechCopyList TechUtilitiesCopies(int listIndex);

// Creates or deletes the marker of the deactivated archive, ArchiveInactiveMarker() (a failure
// leaves it as it was); answers whether it now exists.
bool SetArchiveInactive(bool inactive);

} // namespace kvb
