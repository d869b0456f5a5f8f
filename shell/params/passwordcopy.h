// The built-in passwords and the free-access switch copied from the open year into the
// archived years of the same office ("ANT" folder of the data folder).
#pragma once

#include <QString>

namespace kvb {

// The letters before the first digit of a database's base name, upper case: "kvb2024.mdb"
// gives "KVB".
QString YearFilePrefix(const QString& fileName);

// Writes PREF 39, 40 and 60 of the open year into every archive whose prefix is the open
// year's (values bound, so any character goes); the number of archives updated. An archive
// that cannot be opened or updated raises the engine's error.
int CopyPasswordsToArchives();

} // namespace kvb
