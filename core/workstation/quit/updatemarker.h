// "C:\MAJKVB.INI", the marker of a waiting update that the main program and the update
// installer share: [MAJ] STATUS is "0" while an update waits, "1" once installed. Both programs
// find it at the same redirected place.
#pragma once

#include <QString>

namespace kvb {

QString UpdateMarkerIni();

} // namespace kvb
