// The repairs run on every opening of the transfer validation window, before its configuration
// checks: they bring VIREMENTS back to an orderly state after a validation cut short between the
// CDC's acceptance, the posting of the entry and the archiving of the answer.
#pragma once

namespace kvb {

struct OpeningRepairs {
    bool incident = false; // an earlier validation left an entry behind (R7)
    bool goOn = true;      // the user's answer to the incident question
    bool setAside = false; // a request was set aside for a registration anomaly during this opening
};

// R1 to R9 in their order; each repair that rewrites several rows writes them as one whole.
OpeningRepairs RepairPendingTransfers();

// The window's design caption, the title of the incident question.
inline constexpr char ValidationDesignCaption[] = "Virements DAVODI-Doz";

} // namespace kvb
