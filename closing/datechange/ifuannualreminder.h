// The yearly reminder of the interest-levy declarations (TD-RCM and the 2561 TER statements) of
// the previous year, due by 15 February: from 2 January on, each new accounting date reminds it
// until the user confirms it was sent. What it keeps is in IFU_DATA.TXT of the office's IFU
// folder, section "RCM" + the declared year.
#pragma once

#include <QString>

namespace kvb {

// RemindIfuAnnualDecl: date "DD/MM/YYYY"; ifuHistoryCaption is the caption of the print menu's
// entry of the IFU history window, which the reminder names. Shown at most once per date; never
// for an office that does not withhold the levies itself (parameter 104 not 0, postcode "98…",
// a chamber, the property-management edition), an archive database or a year before 2016.
void RemindIfuAnnualDecl(const QString& date, const QString& ifuHistoryCaption);

} // namespace kvb
