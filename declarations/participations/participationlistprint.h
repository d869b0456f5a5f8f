// The printed list of the participations windows: two lines a participation, 31 a page, under the
// standard report header.
#pragma once

#include "declarations/participations/participationlist.h"

namespace kvb {

// Asks the print dialog with the title, then prints the rows; false when the user cancelled.
bool PrintParticipationList(ParticipationKind kind, const QString& title, const QString& subtitle,
                            const QList<ParticipationRow>& rows);

} // namespace kvb
