/*
 * Completes a typed date with the stored accounting date as its reference.
 */
#include "core/amounts/exercicedate.h"

#include "core/amounts/dates.h"
#include "core/records/prefs/prefs.h"

namespace kvb {

bool IsDateInExercice(QString& text)
{
    return CompleteDate(text, platform::Variant(ReadPref(Pref::DateComptable)));
}

} // namespace kvb
