// "Paramètres généraux": the office-wide parameters on eight pages, written back on "Ok"; the
// locked settings of a page open after the technician's code; the users' windows and the
// statistics headings open from here.
#pragma once

#include "platform/ui/controlarray.h"
#include "platform/ui/window.h"
#include "shell/params/generalparams.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kvb {

class Param : public platform::ui::Window {
    Q_OBJECT
public:
    Param();

    // 1 "Annuler", 2 "Ok", 3 "Modifier...", 4 "Charges...", 5 "Produits...".
    void Command1_Click(int index);
    // 20 "Autoriser la validation simplifiée...": the maximum in red while ticked; ticking it
    // in the shown window brings the maximum to the ceiling and says so.
    void Check1_Click(int index);
    // 3 "Gestion avancée des utilisateurs...", 5 "Historique 'Gestion des utilisateurs'...".
    void Command3_Click(int index);
    // A change of page locks it again.
    void SSTab1_Click();
    // A reference box left: its text normalised and written at once.
    void Text9_LostFocus(int index);

    // The control of a field of the table.
    QWidget& Control(const GeneralParamField& field) const;

    QTabWidget* SSTab1;
    // The project footers per decree, on "Bas de page".
    QTabWidget* SSTab2;
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QLineEdit> Text2;
    platform::ui::ControlArray<QLineEdit> Text4;
    platform::ui::ControlArray<QLineEdit> Text5;
    platform::ui::ControlArray<QLineEdit> Text6;
    platform::ui::ControlArray<QLineEdit> Text9;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QCheckBox> Check2;
    QCheckBox* Check3 = nullptr;
    platform::ui::ControlArray<QCheckBox> Check4;
    QCheckBox* Check5 = nullptr;
    platform::ui::ControlArray<QRadioButton> Option2;
    QComboBox* Combo3 = nullptr;
    platform::ui::ControlArray<QPushButton> Command1;
    platform::ui::ControlArray<QPushButton> Command3;

    bool Unlocked() const { return unlocked_; }

protected:
    void OnLoad() override;
    void Unloaded() override;

private:
    QWidget* makeControl(const GeneralParamField& field, QWidget* parent);
    void disableAll();
    void loadFields();
    void saveFields();
    // The lists of account roots of "Incompat." and PREF 43, written empty with them.
    void saveRootLists();
    void setLockedRootsEnabled(bool enabled);
    void correctSimplifiedValidation();
    void unlockPage();
    void rereadCurrentUser();

    // The fields' controls by name ("Text1(11)").
    QHash<QString, QWidget*> controls_;
    bool unlocked_ = false;
    bool stayOpen_ = false;
    bool userListEdited_ = false;
    int savedProfile_ = 0;
};

} // namespace kvb
