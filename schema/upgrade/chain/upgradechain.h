// The version check of an accounting-year database at its opening and the upgrade chain that
// brings an older one to the program's version: the database is taken exclusive (with a retry
// question while other workstations use it), every step above its recorded version runs in
// order, and it is reopened shared. Run by the opener once it has opened the database shared
// with the program-wide parameter recordset.
#pragma once

#include "schema/upgrade/chain/upgradehost.h"
#include "schema/upgrade/chain/upgradesteps.h"

namespace kvb {

enum class UpgradeOutcome {
    UpToDate,     // recorded at the program's version: nothing done
    Upgraded,     // the chain ran to its end; the database is open shared again
    Refused,      // newer than the program: refused, program ended
    NotExclusive, // other workstations kept it and the user gave up: program ended
    Restart,      // stopped after step 210: the next opening goes on
    StepMissing,  // a due step is not in this program: left at the last version reached
    ReopenFailed, // the database could not be opened again after a step: program ended
};

// The opening goes on only after UpToDate and Upgraded; every other outcome has closed the
// database and asked the host to end the program.
bool OpeningGoesOn(UpgradeOutcome outcome);

// The host of the chain being run, for the steps that close the database and reopen it shared
// (132, 162, 191); nullptr outside a chain.
UpgradeHost* RunningUpgradeHost();

// The steps due, then the program's own indexes the database lacks (also when it was up to date).
UpgradeOutcome CheckAndUpgradeDb(UpgradeHost& host, const UpgradeStepTable& steps = ProductionUpgradeSteps());

} // namespace kvb
