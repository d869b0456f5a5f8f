/*
 * Combines three preferences, read on each call, into one yes or no.
 */
#include "core/records/books/depositaccountmode.h"

#include "core/records/prefs/prefs.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool NewDepositAccountMode()
{
    // Val compares numbers, so "10" passes the test against 9. Blank text counts as 0, which fails
    // the first two tests but passes the third.
    return platform::Val(ReadPref(Pref::VersionCdcnetEdi)) >= 9 && platform::Val(ReadPref(Pref::PeriodeNouveauDo)) > 0
           && platform::Val(ReadPref(Pref::ChambreOuCrn)) != 1;
}

} // namespace kvb
