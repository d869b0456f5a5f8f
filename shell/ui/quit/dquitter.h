// La fenêtre « Comptabilité » de demande d'arrêt : le poste principal demande de quitter avant sa sauvegarde.
// DQuitter: on a workstation other than the one that raised it, the main post's request to quit
// before its backup. It quits by itself after 15 seconds unless the user refuses, which keeps
// the workstation listed in LoggedUsers.log so that the main post names it.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace kvb {

// What the request needs of the main window.
struct DQuitterHost {
    // MDIMain.doQuit without its question; True when the program may end.
    std::function<bool()> quit;
    // Unloads the main window, which ends the program.
    std::function<void()> end;
    // The user refused: the main window asks again only after 20 seconds.
    std::function<void()> slowDown;
};

class DQuitter : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DQuitter(DQuitterHost host);

    // 0 "Quitter maintenant", 1 "Ne pas quitter (empêche la sauvegarde de la comptabilité)".
    void Command1_Click(int index);
    void Check1_Click();
    void Timer1_Timer();

    // Controls, under their own names.
    platform::ui::ControlArray<QLabel> Label1;
    QCheckBox* Check1;
    platform::ui::ControlArray<QPushButton> Command1;
    QTimer* Timer1;

protected:
    void OnLoad() override;

private:
    void quitNow();
    void stay();

    DQuitterHost host_;
};

// Timer1's quit step: shows DQuitter modally, or, while the main window is hidden or a login is
// under way, runs its "Quitter maintenant" at once.
void ShowDQuitter(const DQuitterHost& host, bool showWindow);

} // namespace kvb
