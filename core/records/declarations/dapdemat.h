// The office's obligation to send the annual professional declaration electronically.
#pragma once

namespace kvb {

// Parameter 376 ("*** DAP - envoi dématérialisé obligatoire") equals 1.
bool IsDapDematMandatory();

} // namespace kvb
