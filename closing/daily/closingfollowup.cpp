#include "closing/daily/closingfollowup.h"

#include "closing/daily/closingdashboard.h"
#include "closing/daily/closinglayout.h"
#include "closing/daily/closingrange.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "entry/deposit/followup/vorelihistoprint.h"
#include "reports/situation/situationprint.h"

namespace kvb {

namespace {

constexpr Pref closingfollowupPrinted = Pref(210);

} // namespace

bool PrintClosingSituation(ClosingRun& run, const ClosingRange& range)
{
    if (!Workstation().RentProgFolder.isEmpty())
        return true;
    QString day = ClosingDashboardDay(range);
    if (day.isEmpty())
        return true;
    run.EnsureJob();
    return PrintSituationBilan(day, 0);
}

void PrintClosingFollowUp(ClosingRun& run)
{
    if (ReadPref(closingfollowupPrinted) != QLatin1String("1"))
        return;
    VoreliHistoFilter day;
    day.mode = vorelihistomode::Dormant;
    day.oneDay = true;
    day.day = ReadPref(Pref::DateComptable);
    run.EnsureJob();
    PrintVoreliHisto({VoreliHistoSql(day), false, run.Title(), VoreliHistoCaption(), vorelihistomode::Dormant, false});
}

} // namespace kvb
