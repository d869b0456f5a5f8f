#include "core/users/login.h"

#include "core/users/currentuser.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/programidentity.h"
#include "core/users/techintervention.h"
#include "core/users/userwindows.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// Parameter 60 is 1: the office works without passwords.
bool loginPasswordsOff()
{
    return platform::Val(ReadPref(Pref::SansMotsDePasse)) == 1;
}

// Shows the dialog again while a login leaves no profile; -1 when the user gives up.
int loginShowUntilAnswer(LoginDialog& dialog)
{
    int profile = 0;
    do {
        if (!dialog.ShowModal())
            return -1;
        profile = CurrentUser().PROFIL;
    } while (profile == 0);
    return profile;
}

} // namespace

int AskLogin(const QString& caption)
{
    if (!IsConsultationPost()) {
        // A workstation in technician mode is a local file setting: it admits the technician only
        // on the day's code, and falls back to the ordinary login otherwise.
        if (loginPasswordsOff() || (IsTechMode() && AskTechCode())) {
            SetAdministratorWithoutLogin();
            return 99;
        }
    }
    UserWindows& windows = InstalledUserWindows();
    LoginDialog& dialog = windows.LoadDPass();
    // The label would take a single "&" for a keyboard shortcut.
    dialog.SetPrompt(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    // A login done in advance has set the current user; its profile is the answer, as for any
    // login.
    const int profile = dialog.AutoLogin() ? CurrentUser().PROFIL : loginShowUntilAnswer(dialog);
    windows.UnloadDPass();
    return profile;
}

int AskPass(const QString& caption)
{
    UserWindows& windows = InstalledUserWindows();
    LoginDialog& dialog = windows.LoadDPass();
    dialog.SetPrompt(caption);
    int profile = -1;
    if (dialog.ShowModal())
        profile = CurrentUser().PROFIL == 99 ? 1 : CurrentUser().PROFIL;
    windows.UnloadDPass();
    return profile;
}

} // namespace kvb
