#include "core/dapdemat.h"

#include "core/prefs.h"
#include "platform/vb/conversions.h"

namespace kvb {

bool IsDapDematMandatory() { return platform::Val(ReadPref(Pref::DapEnvoiDematerialiseObligatoire)) == 1; }

} // namespace kvb
