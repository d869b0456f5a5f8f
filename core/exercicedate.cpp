/*
 * Hands the text to CompleteDate with the DateComptable preference and returns its answer.
 */
#include "core/exercicedate.h"

#include "core/dates.h"
#include "core/prefs.h"

namespace kvb {

bool IsDateInExercice(QString& text)
{
    return CompleteDate(text, platform::Variant(ReadPref(Pref::DateComptable)));
}

} // namespace kvb
