// The workstation's profile that the maker-message check leaves for the maker: the office, the
// workstation's system, the open database, the office's options and modules. An INI file whose
// sections are separated by an empty line.
#pragma once

#include <QString>

namespace kvb {

// Writes the profile to path (replacing the file): [PROFIL], [SYSTEM], [OPTIONS] and [MODULE].
// Errors are ignored: a file that cannot be written is left as it was.
void WriteWorkstationProfile(const QString& path);

} // namespace kvb
