#include "app/frame/feeentrygate.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "core/dialogs/closeddayquestion.h"
#include "core/ini/rentproglink.h"
#include "core/records/prefs/prefs.h"
#include "core/records/year/yearflags.h"
#include "fees/ui/menus/feenotemenu.h"
#include "shell/day/closeddayacceptance.h"
#include "shell/day/draftalert.h"
#include "shell/day/entryopening.h"

namespace kvb {

namespace {

bool feeentrygateClosedDayRefused()
{
    if (ClosedDayAccepted() || !EntryAllowed())
        return false;
    const QString date = ReadPref(Pref::DateComptable);
    const QString switchOver = ReadPref(Pref::DateBasculementEuro).trimmed();
    if (!switchOver.isEmpty() && switchOver == date)
        return false;
    if (!EntryDayClosed(GetLastNoEcr(false, QString(), true), ReadPref(Pref::NoEcrDerniereEcrCloturee),
                        GetLastPostedDate(), date))
        return false;
    SetClosedDayAccepted(ClosedDayConfirmed(date, QStringLiteral("Saisie des taxes")) && CheckRentProgDate());
    return !ClosedDayAccepted();
}

} // namespace

void InstallProgramFeeEntryGate(std::function<void()> openEntry)
{
    InstallFeeEntryGate({.closedDayRefused = feeentrygateClosedDayRefused,
                         .wentToDraft = [openEntry] { return AlertBrouillard(QStringLiteral("TAXE"), openEntry); }});
}

} // namespace kvb
