// La fenêtre « Enregistrer » (ou « Terminer la taxe ») : comment la taxe est enregistrée et imprimée.
// The save-options dialog "Enregistrer" of a fee note: save it with the definitive statement,
// with the provisional one, or without printing; the "Terminer" variant offers no provisional
// statement. Its answer is read from the hidden label res once the dialog is hidden.
#pragma once

#include "fees/notecommands/feenotefinish.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace kvb {

class DFinTaxe : public platform::ui::Window {
    Q_OBJECT
public:
    DFinTaxe();

    void Option1_Click(int index);
    // 0 "Ok", 1 "Annuler": res takes the index written as a number, and the dialog hides.
    void Command1_Click(int index);

    QLabel* Label1;
    // 2 "et imprimer le décompte définitif", 1 "... provisoire", 0 "sans imprimer de décompte".
    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* res;

protected:
    void OnLoad() override;
};

// Shows the dialog modally, for "Enregistrer" or, with finishing, for "Terminer" (caption "Terminer
// la taxe", the provisional statement disabled, the definitive one selected); unloads it after.
FeeSaveChoice AskFeeSaveOptions(bool finishing);

} // namespace kvb
