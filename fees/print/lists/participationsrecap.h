// "GESTION DES PARTICIPATIONS" / "RECAPITULATIF": the counts and amounts of the participations
// to receive and of the participations due, by state (not accepted, accepted, paid).
#pragma once

#include <array>

namespace kvb {

// One block: per state (0 not accepted, 1 accepted, 2 paid) the rows counted and their amounts.
struct ParticipationsBlock {
    std::array<int, 3> counts {};
    std::array<double, 3> amounts {};
};

// The participations to receive (PARTAR, their TOTAL) or due (PARTAP, minus the TOTAL of their
// fee note). A row of amount 0 that is not paid is counted nowhere, except an accepted
// participation due.
ParticipationsBlock ReadParticipationsBlock(bool due);

// Asks the print dialog, prints the page and sends it as the dialog chose.
void PrintRecapParticipations();

} // namespace kvb
