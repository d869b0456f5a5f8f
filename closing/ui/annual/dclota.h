// La fenêtre « Clôture d'exercice » : l'assistant de la clôture annuelle.
// "Clôture d'exercice": the annual closing wizard. Page 1 runs the steps before the closing;
// page 2 shows the reopening date and starts the closing (ClotureA), which ends by quitting.
#pragma once

#include "closing/annual/annualclosing.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

// What the wizard needs of the program around it.
struct AnnualWizardHost {
    AnnualClosingHost closing;
    // The monthly backup kept as an archive (LaunchSauvegarde "KVBM" with the network check of
    // parameter 178); the wizard is closed first.
    std::function<void()> monthlyBackup;
    // The main window's print-menu entry "Déclaration d'activité professionnelle..."; the wizard is
    // closed first.
    std::function<void()> declaration;
    // The rent and farm-lease modules in use: their classes stay out of the client lists.
    bool rentModule = false;
    bool farmModule = false;
};

class DClotA : public platform::ui::Window {
    Q_OBJECT
public:
    explicit DClotA(AnnualWizardHost host);

    QWidget* page1;
    QWidget* page2;
    // 0 diagnostic, 3 declaration, 2 monthly backup, 4 ASCII archives, 1 closing prints.
    platform::ui::ControlArray<QPushButton> Command3;
    platform::ui::ControlArray<QLabel> Label5;
    platform::ui::ControlArray<QLabel> Label1;
    // 0 "Suite ->", 1 "<- Précédent".
    platform::ui::ControlArray<QPushButton> Command4;
    QLineEdit* Text1;
    platform::ui::ControlArray<QGroupBox> Frame1;
    // 0 general accounts, 1 settled clients, 2 clients not settled.
    platform::ui::ControlArray<QPushButton> Command2;
    QPushButton* Command1;

    QString databasePath() const { return databasePath_; }

    void InitDate();
    bool ValidText1();
    // The technician override: Ctrl held, the technician admitted, then Yes to question.
    bool PasseOutreAlerte(const QString& question);
    void Command1_Click();
    // The list of accounts to keep, delete or reopen in detail, shown modally.
    void Command2_Click(int index);
    void Command3_Click(int index);
    void Command4_Click(int index);

protected:
    void OnLoad() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool declarationChecks(bool forClosing);
    void archivedDiagnostic();

    AnnualWizardHost host_;
    QString databasePath_;
};

} // namespace kvb
