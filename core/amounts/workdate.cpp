#include "core/amounts/workdate.h"

#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/vb/dates/dates.h"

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
