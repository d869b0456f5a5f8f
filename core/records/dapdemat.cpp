/*
 * Turns a preference into a flag that is true only for the number 1, so blank text means not
 * mandatory.
 */
#include "core/records/dapdemat.h"

#include "core/records/prefs.h"
#include "platform/vb/conversions.h"

namespace kvb {

bool IsDapDematMandatory() { return platform::Val(ReadPref(Pref::DapEnvoiDematerialiseObligatoire)) == 1; }

} // namespace kvb
