#include "shell/ui/params/paramcommands.h"

#include "core/commands/menurequests.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/prefs/prefs.h"
#include "core/users/currentuser.h"
#include "core/workstation/posts/workstation.h"
#include "entry/deposit/followup/voreliuploadlog.h"
#include "platform/ui/windows/forms.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "platform/vb/variant/conversions.h"
#include "reports/ui/voreliactivationlog.h"
#include "shell/params/edipageparams.h"
#include "shell/ui/params/param.h"
#include "shell/ui/params/paramf.h"
#include "shell/ui/params/paraml.h"

#include <QPointer>
#include <QRadioButton>

namespace kvb {

namespace {

void paramcommandsRefuse()
{
    platform::ui::MsgBox(QStringLiteral("Vos droits d'accès n'autorisent pas la modification des paramètres !"),
                         platform::ui::vbCritical, QStringLiteral("Interdit"));
}

} // namespace

bool MayChangeParameters()
{
    const int profil = CurrentUser().PROFIL;
    if (profil == 1 || profil == 99)
        return true;
    paramcommandsRefuse();
    return false;
}

void ShowGeneralParams()
{
    if (!MayChangeParameters())
        return;
    const QPointer<Param> window = &platform::ui::DefaultForm<Param>();
    window->Load();
    // The caller asked for the users page (1) or the CDCNet-EDI page (7).
    const int page = PendingMenuRequests().parametersPage;
    if (page == 1)
        window->SSTab1->setCurrentIndex(parampage::Utilisateurs);
    else if (page == 7) {
        // The activation of version 11: its option chosen, for the user to confirm with Ok.
        window->SSTab1->setCurrentIndex(parampage::CdcNetEdi);
        const int v11 = EdiOptionOf(QStringLiteral("9.2"));
        if (v11 >= 0)
            window->Option11[v11].setChecked(true);
    }
    const bool depositPeriodWasClosed = platform::Val(ReadPref(Pref::PeriodeNouveauDo)) == 0;
    window->Show(platform::ui::ShowMode::Modal);
    if (!window.isNull() && window->IsLoaded())
        window->Unload();
    // The save that opened the new deposit-account period is recorded and reported to the maker.
    if (depositPeriodWasClosed && platform::Val(ReadPref(Pref::PeriodeNouveauDo)) > 0 && NewDepositAccountMode()) {
        PrintVoreliActivationLog();
        UploadVoreliLog(QStringLiteral("ACTIVATION"));
    }
}

// Shown modally on the main post, for those who may change parameters.
template <typename ParamWindow>
void showMainPostParams()
{
    if (!MayChangeParameters())
        return;
    if (!Workstation().MainPost) {
        paramcommandsRefuse();
        return;
    }
    const QPointer<ParamWindow> window = &platform::ui::DefaultForm<ParamWindow>();
    window->Show(platform::ui::ShowMode::Modal);
    if (!window.isNull() && window->IsLoaded())
        window->Unload();
}

void ShowRentParams()
{
    showMainPostParams<ParamL>();
}

void ShowFarmParams()
{
    showMainPostParams<ParamF>();
}

} // namespace kvb
