// La fenêtre « Basculement FRF -> EUR » : l'assistant du passage des comptes à l'euro, en sept étapes.
// "Basculement FRF -> EUR": the switch-over wizard. Seven steps run in order, possibly over
// several runs of the program (their states are kept in parameter 154): file diagnostic, monthly
// backup, closing prints in francs, conversion of the accounts, reopening prints in euros, manual
// checks and validation, which compacts the database and quits.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <functional>

class QLabel;
class QPushButton;

namespace kvb {

// What the wizard needs of the program around it.
struct SwitchOverHost {
    // Quits through the main window without the backup question and ends the program.
    std::function<void()> quit;
    // The monthly backup kept as an archive ("KVBM", the network check of parameter 178).
    std::function<void()> monthlyBackup;
    // Stops or restarts the main window's housekeeping timer.
    std::function<void(bool)> setTimer1Enabled;
    // Opens the database of that file again as the main database, with the program-wide recordsets.
    std::function<void(const QString&)> reopenDatabase;
};

class DBascule : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DBascule(SwitchOverHost host);

    QWidget* PictEtap;
    platform::ui::ControlArray<QPushButton> Command3; // step index + 1
    platform::ui::ControlArray<QLabel> Label5;        // 1 to 7
    QPushButton* Command1;                            // quit and suspend
    QPushButton* Command2;                            // abandon

    void Command3_Click(int index);
    void Command1_Click();
    void Command2_Click();
    // The first step not done in bold.
    void MaintainLabel();

protected:
    void OnLoad() override;

private:
    void runDiagnostic();
    void runBackup();
    void runPrints(int step, bool euros);
    void runConversion();
    void runChecks();
    void runValidation();

    SwitchOverHost host_;
};

} // namespace kvb
