// The reports ticked in DInspect1, gathered so that the inspector gets a single document: the last
// closed day's archived closing prints and cheques, its dashboard recomputed heading by heading,
// both balances, and today's dashboard, breakdown and cheques.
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

// Writes the job file (JobPath); each archived print since removed is left out with a message.
// False when a computation or a report fails or is stopped: nothing after it is added.
bool BuildFirstTimeJob(const FirstTimeChoices& choices, const QString& lastClosedDay, const QString& caption);

} // namespace kvb
