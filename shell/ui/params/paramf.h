// La fenêtre « Paramètres des fermages » : les paramètres des baux à ferme.
// "Paramètres des fermages": the farm-lease parameters on three tabs, written back on "Ok"; the
// revision periods of the leases and the office's letter templates.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "shell/params/farmparams.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace kvb {

class NavKeyWiring;

// Its fields, combos and check boxes take the keyboard layer: Enter and Tab check a field and move
// on, Shift+Tab moves back; a field left with the mouse is checked too.
class ParamF : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    ParamF();

    // 1 "Annuler", 2 "Ok".
    void Command1_Click(int index);
    // The check of a text field as it is left; False keeps the focus there.
    bool ValidControl(int index, QString& message);
    bool ValidControl(QString& prompt, QWidget& control) override;
    void List1_Click();
    // A new revision date for the leases of the line, written at once.
    void List1_DblClick();
    void Option1_Click(int index);
    // The templates of the chosen kind: 0 "Nouveau", 1 "Modifier", 2 "Supprimer".
    void Command3_Click(int index);

    QTabWidget* SSTab1;
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QComboBox> Combo1;
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QPushButton> Command1;
    QListWidget* List1;
    QTableWidget* SSDBGrid1;
    platform::ui::ControlArray<QRadioButton> Option1;
    QListWidget* List2;
    platform::ui::ControlArray<QPushButton> Command3;
    QPushButton* Command2;

protected:
    void OnLoad() override;

private:
    void loadFields();
    void saveFields();
    void fillPeriods();
    void fillTemplates();
    void newTemplate();
    int templateKind() const;

    QList<FarmRevisionPeriod> periods_;
    NavKeyWiring* wiring_;
};

} // namespace kvb
