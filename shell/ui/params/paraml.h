// "Paramètres des loyers": the rent-management parameters on three tabs and the building types,
// written back on "Ok" only.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"
#include "shell/params/rentparams.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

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

protected:
    void OnLoad() override;

private:
    // False, with the field focused and the message shown, when a required label is empty.
    bool requiredLabelsFilled();
    void save();
    void swapBuildingTypes(int row, int other);
    QWidget* labelOf(QWidget& field) const;

    QList<QFormLayout*> forms_;
};

} // namespace kvb
