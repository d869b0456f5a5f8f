/*
 * Chooses the later of two preference dates and returns its text unchanged.
 */
#include "core/records/books/storedlinesstart.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/dates/dates.h"

#include <optional>

namespace kvb {

namespace {
constexpr Pref storedLinesSince = Pref(218); // "Date début stockage RBQ et LRCI"
}

QString StoredLinesStartText()
{
    const QString reopening = ReadPref(Pref::DateReouvertureExercice);
    const QString stored = ReadPref(storedLinesSince);
    const std::optional<double> a = platform::ParseDateText(reopening);
    const std::optional<double> b = platform::ParseDateText(stored);
    // Dates are compared as serials because DD/MM/YYYY text does not sort by time. A stored date
    // of 15/03/2020 beats a reopening on 01/01/2020; on a tie, or when the stored text is no date,
    // the reopening text is returned even if unreadable.
    return b && (!a || *b > *a) ? stored : reopening;
}

} // namespace kvb
