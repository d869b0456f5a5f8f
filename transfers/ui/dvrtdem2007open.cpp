// "Demandes de virement CDCNet-EDI..." for interop 2007 and later, and the new account handed back
// to the window by the account record.
#include "transfers/ui/dvrtdem2007.h"

#include "accounts/saving/accountsavehooks.h"
#include "core/edi/interopfolders.h"
#include "core/records/prefs.h"
#include "core/users/currentuser.h"
#include "core/workstation/lockfile.h"
#include "platform/ui/forms.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

constexpr int requestsLockRecord = 24;

void runRequestWindow(const QString& caption, const QString& salaryFolder)
{
    DVrtDem2007 window;
    window.Load();
    const int count = window.init(false, salaryFolder);
    if (count > 0)
        window.Show(platform::ui::ShowMode::Modal);
    else if (count == 0)
        platform::ui::MsgBox(QStringLiteral("Il n'y a aucune demande de virement CDCNet-EDI en attente !"), platform::ui::vbInformation,
                             caption);
    window.Unload();
}

} // namespace

void OpenDVrtDem2007(const QString& caption)
{
    if (!LockRec(requestsLockRecord, true)) {
        platform::ui::MsgBox(QStringLiteral("L'enregistrement des virements CDCNet-EDI est actuellement utilisée par un autre utilisateur."),
                             platform::ui::vbCritical, QStringLiteral("Interdit"));
        return;
    }
    const int profile = CurrentUser().PROFIL;
    // The users who pay salaries take in the payroll software's requests first.
    if ((profile == 1 || profile == 4 || profile == 99) && !ReadPref(Pref::CheminTalvoPaie).trimmed().isEmpty()
        && CountPaieXmlFiles() > 0)
        runRequestWindow(caption, ReadPref(Pref::CheminTalvoPaie).trimmed() + QStringLiteral("\\"));
    runRequestWindow(caption, QString());
    UnlockRec(requestsLockRecord);
}

bool DVrtDem2007TakesNewAccount(const QString& requester, qint32 num)
{
    if (requester != QLatin1String("DVRTDEM2007"))
        return false;
    if (auto* window = platform::ui::FindForm<DVrtDem2007>(); window != nullptr && num > 0)
        window->SetCPTDEB(num);
    return true;
}

} // namespace kvb
