// The purge of stale transfer requests at the opening of the validation window: the requests
// prepared five days ago or more and never answered, and those set aside for a registration
// anomaly, are removed with their held entry, archived as deleted and answered to the
// deed-drafting software.
#pragma once

#include "transfers/exchange/errornotice.h"

namespace kvb {

// Age from which an unanswered request is removed, in days.
inline constexpr int StaleRequestDays = 5;

// Removes the stale requests (never a DCN/DO transfer) and tells how many were older than 96 hours.
// Each request is removed as one whole under the posting lock; its notice is written after.
// False when the posting lock could not be had (nothing removed).
bool PurgeStaleRequests(ErrorNotices& notices);

} // namespace kvb
