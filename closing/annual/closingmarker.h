// The marker "CLOAN.TXT" of the data folder, which names the workstation running the annual
// closing. The running closing holds a lock in it for as long as it runs, so that a marker left by
// a closing that was cut short (the process killed, the machine stopped) is told from one whose
// closing still runs: only the latter keeps the other workstations out.
#pragma once

#include <QString>

namespace kvb {

QString AnnualClosingMarkerPath();

// Writes the marker with this workstation's number and holds it until RemoveClosingMarker or
// the end of the process.
void WriteClosingMarker(int workstationNo);

// Releases the hold and deletes the marker (errors ignored).
void RemoveClosingMarker();

// A closing runs now: another process (or this one) holds the marker.
bool ClosingMarkerLive();

} // namespace kvb
