// The due-notice run as the rent windows start it: the question while another workstation runs
// it, the indexation offer after a run over all leases, and the run again once the indexation
// dialog has indexed leases.
#pragma once

#include "rents/notices/duenotices.h"
#include "rents/ui/common/rentmenucommands.h"

namespace kvb {

class DIndex;

// What the run asks, answered by the user.
DueNoticeHooks RentDueNoticeHooks(const rents::RentMenuServices& services);

// GenereAvisEcheance for lease (0 all), with the rent windows' hooks.
void RunDueNotices(qint32 lease, bool offer, const rents::RentMenuServices& services);

// The indexation dialog shown modally, then the due notices of all leases made again when it
// indexed leases and asked for it.
void ShowIndexationDialog(DIndex& dialog, const rents::RentMenuServices& services);

// After a run over all leases: the leases to index counted and, when there are some, offered.
void OfferIndexation(const rents::RentMenuServices& services);

// The months ahead of the indexation horizon: parameter 172 ("0" read as 1) less one.
int IndexationMonthsAhead();

} // namespace kvb
