// The update of all leases (MajBauxAll): each lease's next revision, current and next call dates
// and totals brought in line with the working date, the rent line of a current call that lacks it
// added, then the due-notice run over all leases.
#pragma once

#include "rents/notices/duenotices.h"

namespace kvb {

// MajBauxAll, one transaction a lease; hooks go to the due-notice run that follows.
DueNoticeOutcome MajBauxAll(const DueNoticeHooks& hooks);

// The hooks the rent windows install for the runs started below them (the rent parameters'
// "Mise à jour échéances..."); none until installed.
void InstallDueNoticeHooks(DueNoticeHooks hooks);
const DueNoticeHooks& InstalledDueNoticeHooks();

} // namespace kvb
