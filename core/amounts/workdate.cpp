/*
 * Chooses between today and the stored accounting date. A process-wide flag, raised by the scope
 * object, forces the accounting date before the database and entry checks are consulted.
 */
#include "core/amounts/workdate.h"

#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "platform/vb/dates/dates.h"

namespace kvb {

namespace {

bool& workdateFollowsAccountingDate()
{
    static bool follows = false;
    return follows;
}

} // namespace

platform::Variant GetWorkDate()
{
    if (!workdateFollowsAccountingDate() && !IsDemoDatabase() && EntryAllowed())
        return platform::Date();
    const std::optional<double> accountingDate = platform::ParseDateText(ReadPref(Pref::DateComptable));
    if (!accountingDate)
        return platform::Variant::Null();
    return platform::DateValue(platform::Variant::Date(*accountingDate));
}

// Keeps the earlier flag instead of assuming false, so an inner scope that ends leaves an
// enclosing one in force. Scopes must end in reverse order of creation.
ScopedAccountingWorkDate::ScopedAccountingWorkDate() : previous_(workdateFollowsAccountingDate())
{
    workdateFollowsAccountingDate() = true;
}

ScopedAccountingWorkDate::~ScopedAccountingWorkDate()
{
    workdateFollowsAccountingDate() = previous_;
}

} // namespace kvb
