// La fenêtre « Paramètres des loyers » : les paramètres de la gestion locative.
// "Paramètres des loyers": the rent-management parameters on three tabs and the building types,
// written back on "Ok" only; for the offices with the per-code rent charges, a fourth tab edits
// the charge codes at once.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "shell/params/rentparams.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace kvb {

class ParamL : public platform::ui::Window {
    Q_OBJECT
public:
    ParamL();

    // 1 "Annuler", 2 "Ok" (the other two need the rent management's own routines).
    void Command1_Click(int index);
    // The building types: 0 "Ajouter", 1 "Modifier", 2 "Supprimer", 3 down, 4 up.
    void Command2_Click(int index);
    // A field left: rates, amounts, dates and the SEPA identifier put in their form.
    void Text1_LostFocus(int index);
    // The six specific rates given up while a rate on every collection is set.
    void DesactiveTauxHono();
    // The charge codes of "Volet 4": 0 "Nouveau", 1 "Supprimer".
    void Command4_Click(int index);

    QTabWidget* SSTab1;
    platform::ui::ControlArray<QLineEdit> Text1;
    // "Libellé 'loyer'" (Text1(25)), several lines.
    QPlainTextEdit* Text1_25;
    platform::ui::ControlArray<QComboBox> Combo1;
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QPushButton> Command1;
    QListWidget* List1;
    platform::ui::ControlArray<QPushButton> Command2;
    QPushButton* Command3;
    // "Charges locatives": code, label and nature of each charge code, written as edited.
    QTableWidget* Grid1;
    platform::ui::ControlArray<QPushButton> Command4;

protected:
    void OnLoad() override;

private:
    // False, with the field focused and the message shown, when a required label is empty.
    bool requiredLabelsFilled();
    void save();
    void swapBuildingTypes(int row, int other);
    QWidget* labelOf(QWidget& field) const;
    void buildChargeCodesPage();
    void alimFrameCharges();
    void chargeCodeEdited(QTableWidgetItem* item);

    QList<QFormLayout*> forms_;
};

} // namespace kvb
