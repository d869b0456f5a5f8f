// The update of all leases (MajBauxAll): each lease's next revision, current and next call dates
// and totals brought in line with the working date, the lines of a current call that was never
// made added (a call is known by its rent line, or by its tax or deposit line for a lease without
// collection), then the due-notice run over all leases.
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
