#include "core/records/dapdemat.h"

#include "core/records/prefs.h"
#include "platform/vb/conversions.h"

namespace kvb {

bool IsDapDematMandatory() { return platform::Val(ReadPref(376)) == 1; }

} // namespace kvb
