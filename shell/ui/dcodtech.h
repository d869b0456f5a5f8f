// La fenêtre « Code technicien » : le code du jour qui admet le technicien de l'éditeur.
// The technician-code dialog "Code technicien": the day's code that admits the maker's
// technician, and the reason and mode of the intervention when it is to be recorded. The dialog
// is never given the code: it asks CheckTechCode whether what was typed is the day's.
#pragma once

#include "core/users/userwindows.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DCodTech : public platform::ui::Window, public TechCodeDialog {
    Q_OBJECT
public:
    DCodTech();

    // 0 "Ok", 1 "Annuler".
    void Command1_Click(int index);

    void HideReasonAndMode(bool compact) override;
    void AppendToCaption(const QString& text) override;
    void SetReason(const QString& reason) override;
    bool ShowModal() override;
    QString Reason() const override;
    int ModeIndex() const override;

    // Controls, under their own names.
    QLabel* Label1;    // "Introduisez le code technicien"
    QLineEdit* Text1;  // the code, "$" optional
    QLabel* Label2;    // "Motif de l'intervention :"
    QLineEdit* Text2;  // the reason
    QLabel* Label3;    // "Mode d'intervention :"
    QComboBox* Combo1; // the mode
    QLabel* Res;       // hidden: "0" accepted, "1" given up
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    // The code, then the reason when it is asked, must be typed before the code is checked.
    bool requiredFieldsFilled();
    void answer(int index);
};

} // namespace kvb
