// One print job with the prints an inspection opens with: what the daily closings of the last
// closed day archived, that day's dashboard computed again heading by heading, the balances, today's
// dashboard and the cheques still in the portfolio.
#pragma once

#include <QString>

namespace kvb {

struct FirstTimeChoices {
    bool closingPrints = true;     // "Etats de la clôture journalière"
    bool closedDayCheques = true;  // the cheques archived by the last closed day
    bool closedDayDashboard = true; // recomputed with its headings broken down
    bool closedDayBalance = true;
    bool currentBalance = true;
    bool currentDashboard = true;
    bool currentBreakdown = true;
    bool currentCheques = true;
};

// Builds the whole output into the job file (JobPath); the archived prints that are gone are said
// one by one. False when a computation or a report failed or was stopped: the reports after it
// are then left out.
bool BuildFirstTimeJob(const FirstTimeChoices& choices, const QString& lastClosedDay, const QString& caption);

} // namespace kvb
