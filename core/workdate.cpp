#include "core/workdate.h"

#include "core/prefs.h"
#include "core/yearflags.h"
#include "platform/vb/dates.h"

namespace kvb {

platform::Variant GetWorkDate()
{
    if (!IsDemoDatabase() && EntryAllowed())
        return platform::Date();
    const std::optional<double> accountingDate = platform::ParseDateText(ReadPref(Pref::DateComptable));
    if (!accountingDate)
        return platform::Variant::Null();
    return platform::DateValue(platform::Variant::Date(*accountingDate));
}

} // namespace kvb
