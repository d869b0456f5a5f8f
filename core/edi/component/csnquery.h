// The office's CSN number asked of the maker's tool component from its CRPCEN number and kept in
// parameter 17.
#pragma once

#include "platform/db/files/database.h"

namespace kvb {

// Asks the tool component for the CSN number of the office of database's parameters 16 (CRPCEN)
// and 2 (accounting date); database is the open one when none is given. On success the number is
// shown ("N°CSN : …") unless silent, and written, as six digits, into parameter 17 of that
// database when it reads as a value above 0. The component's error text is shown unless silent,
// and nothing is written. A missing or failing component is an empty answer.
void QueryCodesCSN(platform::db::Database database = {}, bool silent = false);

} // namespace kvb
