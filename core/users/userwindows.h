// What the login and technician-intervention services need of the users' windows: the login
// dialog DPass, the technician-code dialog DCodTech and the technician log window FTech. The
// users subsystem installs its implementation at start-up, before the first login; tests
// install their own.
#pragma once

#include "platform/vb/variant/variant.h"

#include <QString>

namespace kvb {

// DPass, loaded: its load has filled the list (first entry "Administrateur").
class LoginDialog {
public:
    virtual ~LoginDialog() = default;
    // Label2, shown as given ("&&" shows one "&").
    virtual void SetPrompt(const QString& prompt) = 0;
    // The login handed over in advance, done without typing: True when it logged a user in
    // (the current user is then set); otherwise the password box is left empty.
    virtual bool AutoLogin() = 0;
    // Modal until the user logs in (True, the current user is then set) or gives up (False).
    virtual bool ShowModal() = 0;
    // Combo1 reduced to its first entry, "Administrateur", its selection index kept.
    virtual void KeepAdministratorOnly() = 0;
};

// DCodTech ("Code technicien"), loaded.
class TechCodeDialog {
public:
    virtual ~TechCodeDialog() = default;
    // Hides the reason and mode fields (Text2, Combo1) and their labels; compact also makes the
    // dialog 900 twips lower and moves "Ok" and "Annuler" up by 900 twips.
    virtual void HideReasonAndMode(bool compact) = 0;
    virtual void AppendToCaption(const QString& text) = 0;
    // Text2.
    virtual void SetReason(const QString& reason) = 0;
    // Modal until "Ok" with an accepted code (True) or "Annuler" (False). The dialog checks
    // what is typed with CheckTechCode (techcode.h); it is never given the code.
    virtual bool ShowModal() = 0;
    // The reason as it stands in Text2, and the chosen mode (Combo1's ListIndex).
    virtual QString Reason() const = 0;
    virtual int ModeIndex() const = 0;
};

// FTech, loaded hidden at start-up; the main window's timer shows it while an intervention is
// under way.
class TechLogWindow {
public:
    virtual ~TechLogWindow() = default;
    // Text1 the reason, Combo1 the mode, dDate the start (date and time).
    virtual void StartIntervention(const QString& reason, int modeIndex, const platform::Variant& start) = 0;
    // The activity-journal kind of the chosen mode (Combo1's item data).
    virtual int InterventionKind() const = 0;
};

class UserWindows {
public:
    virtual ~UserWindows() = default;
    // Loads the window when it is not loaded, and gives it.
    virtual LoginDialog& LoadDPass() = 0;
    virtual void UnloadDPass() = 0;
    virtual TechCodeDialog& LoadDCodTech() = 0;
    virtual void UnloadDCodTech() = 0;
    virtual TechLogWindow& FTech() = 0;
};

// nullptr uninstalls. The object stays the caller's.
void InstallUserWindows(UserWindows* windows);

// The installed windows; asking before any is installed is a wiring fault of the program, which
// stops it with a message saying so.
UserWindows& InstalledUserWindows();

} // namespace kvb
