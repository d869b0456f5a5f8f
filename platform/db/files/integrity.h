// The checks standing in for Jet's repair: SQLite's integrity check of the file, and the
// agreement of the catalogue with the tables (a field or index the catalogue lists but the
// table lacks). RepairDatabase rebuilds the indexes and drops catalogue rows that no longer
// match, then checks again.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

struct IntegrityReport {
    bool ok = true;
    QStringList problems; // in French, one line each, for the diagnostic windows
};

// Opens the file read-only; a file that does not open is reported, not raised.
IntegrityReport CheckDatabase(const QString& path); // tests alone: the tests check a compacted file with it
// Needs the file for itself (3045 while another has it open).
IntegrityReport RepairDatabase(const QString& path);

} // namespace platform::db
