#include "core/records/declarations/dapdemat.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool IsDapDematMandatory() { return platform::Val(ReadPref(Pref::DapEnvoiDematerialiseObligatoire)) == 1; }

} // namespace kvb
