/*
 * Places a report date in a dashboard version by comparing date serials against two boundaries,
 * the first of which a preference can bring forward.
 */
#include "core/records/books/tdbversion.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dates.h"

namespace kvb {

namespace {

double tdbversionSerial(int year, int month, int day)
{
    return platform::CDbl(platform::DateSerial(year, month, day));
}

double tdbversionStart()
{
    const double latest = tdbversionSerial(2006, 7, 1);
    const std::optional<double> set = platform::ParseDateText(ReadPref(Pref::DateMaj01072006));
    // A preference of 01/03/2006 moves the start to that day; 01/09/2006 or unreadable text leaves
    // it at 01/07/2006.
    return set && *set <= latest ? *set : latest;
}

} // namespace

QDate GetTdbStartDate()
{
    return platform::DateOfSerial(tdbversionStart());
}

int GetTdbVersion(const QString& date)
{
    const std::optional<double> serial = platform::ParseDateText(date.trimmed());
    if (!serial || *serial < tdbversionStart())
        return 0;
    // Dates before the start have already returned 0, so 31/12/2010 gives 1 and 01/01/2011 gives
    // 2.
    return *serial < tdbversionSerial(2011, 1, 1) ? 1 : 2;
}

} // namespace kvb
