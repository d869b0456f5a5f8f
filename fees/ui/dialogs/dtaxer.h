// La fenêtre « Remise d'émoluments » du tarif de 1978 : les totaux à remettre et la qualité du client.
// DTaxeR ("Remise d'émoluments") for a note under the 1978 decree: the three totals to remit and
// the client's kind. Its answer is read from the hidden label res once it is hidden.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kvb {

class DTaxeR : public platform::ui::Window {
    Q_OBJECT
public:
    DTaxeR();

    // 0 fixed emoluments, 1 proportional emoluments, 2 fees.
    platform::ui::ControlArray<QLineEdit> Text1;
    // 0 "Client 'normal'", 1 "Proche parent ou collaborateur".
    platform::ui::ControlArray<QRadioButton> Option1;
    QCheckBox* Check1; // "Remise partielle des émoluments proportionnels"
    // 0 "Générer", 1 "Annuler".
    platform::ui::ControlArray<QPushButton> Command1;
    QLabel* res; // "0" Générer, "1" Annuler

    void Command1_Click(int index);

protected:
    void OnLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void formatBox(int index);
};

struct OldReductionAnswer {
    bool generate = false;
    QString templateName; // "REMCLI", or "REMCOL" for a relative or collaborator
    double fixed = 0;
    double proportional = 0;
    double fees = 0;
    bool partialProportional = false;
};

// Shows DTaxeR with the note's sums (the fees left empty and closed when the office forbids their
// reduction) and reads it back; "Annuler" or its close box generate nothing.
OldReductionAnswer AskOldReductions(double fixed, double proportional, double fees);

} // namespace kvb
