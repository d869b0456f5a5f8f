// La fenêtre « Utilitaires techniques » : les outils du technicien pendant une intervention.
// "Utilitaires techniques": the tools of the maker's technician during an intervention — the
// safety copies of the database, the switch of the previous-year archive and one-off repairs.
// Reached from the Utilities menu behind the technician's code (OpenTechUtilities).
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QStringList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kvb {

// The main window's quit, for the tools that end the program: doQuit without the backup question
// (False when the quit was refused), then the end of the program.
struct TechUtilitiesHost {
    std::function<bool()> doQuit;
    std::function<void()> endProgram;
};

class DSav : public platform::ui::Window {
    Q_OBJECT
public:
    DSav();

    // Fills the list of copies of the combo's choice and sets the buttons.
    void init();
    // 0 "Faire une copie" … 14 "Corriger "E" devenus "R"...". Buttons whose tool the program does
    // not have stay disabled.
    void Command2_Click(int index);
    void Command1_Click();
    void Check1_Click();

    // True while the window must come back after an action hid it; "Fermer" clears it.
    bool bShowHide = false;
    TechUtilitiesHost host;

    QLabel* Label1; // "Copie(s) automatique(s) :"
    QComboBox* Combo1;
    QListWidget* List1;
    QCheckBox* Check1;
    platform::ui::ControlArray<QPushButton> Command2;
    QPushButton* Command1;

protected:
    void OnLoad() override;

private:
    // Asks the button's question (Yes/No, No by default); True on Yes.
    bool confirm(int index, const QString& question);
    void journal(const QString& label);
    void deleteSelectedCopy();
    void deleteAllCopies();
    void importServicesMdb();
    void exportRibs();
    void importIbans();
    void runRepair(int index, const QString& question, void (*repair)());
    void restoreCopy();
    void quitAndExplore();
    void importTasks();
    void padFeeNoteNumbers();
    void optimiseDatabase();
    // doQuit without prompt; when it quits, afterQuit runs and the program ends.
    void quitProgram(const std::function<void()>& afterQuit = {});

    QString folder_;
    QStringList files_;
    bool checkInit_ = false;
};

// Asks the technician's code and reason, then shows DSav again after each action that hid it,
// until "Fermer".
void OpenTechUtilities(const TechUtilitiesHost& host = {});

} // namespace kvb
