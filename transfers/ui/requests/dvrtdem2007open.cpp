// "Demandes de virement CDCNet-EDI..." for interop 2007 and later, and the new account handed back
// to the window by the account record.
#include "transfers/ui/requests/dvrtdem2007.h"

#include "core/edi/interop/interopfolders.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "transfers/ui/requests/requestwindowopen.h"

namespace kvb {

namespace {

void runRequestWindow(const QString& caption, const QString& salaryFolder)
{
    DVrtDem2007 window;
    window.Load();
    const int count = window.init(false, salaryFolder);
    ShowRequestWindow(window, count, caption);
}

} // namespace

void OpenDVrtDem2007(const QString& caption)
{
    RunUnderRequestsLock([&caption] {
        const int profile = CurrentUser().PROFIL;
        // The users who pay salaries take in the payroll software's requests first.
        if ((profile == 1 || profile == 4 || profile == 99) && !ReadPref(Pref::CheminTalvoPaie).trimmed().isEmpty()
            && CountPaieXmlFiles() > 0)
            runRequestWindow(caption, ReadPref(Pref::CheminTalvoPaie).trimmed() + QStringLiteral("\\"));
        runRequestWindow(caption, QString());
    });
}

bool DVrtDem2007TakesNewAccount(const QString& requester, qint32 num)
{
    return TakeNewDebitedAccount<DVrtDem2007>(requester, "DVRTDEM2007", num);
}

} // namespace kvb
