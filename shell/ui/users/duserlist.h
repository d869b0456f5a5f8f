// La fenêtre « Gestion avancée des utilisateurs » : les utilisateurs nommés, leurs profils et leurs droits.
// "Gestion avancée des utilisateurs": the named users, their profile, rights and client debit
// limit, each saved change journalled. The rules are those of shell/users/usermanager.h; the
// window keeps the edited user, its changed flag and the list.
#pragma once

#include "core/ui/forms/keyboard/navkeys.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"
#include "shell/users/usermanager.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kvb {

class NavKeyWiring;

// Its fields take the keyboard layer: Enter and Tab check a field and move on, a field left is
// checked; Enter in the first name goes to the definition.
class DUserList : public platform::ui::Window, public NavForm {
    Q_OBJECT
public:
    DUserList();

    // The entry chosen in the list (after List1's current row was set).
    void List1_Click();
    // 0 "Enregistrer", 1 "Ajouter", 2 "Modifier", 3 "Supprimer", 4 "Annuler", 5 "Historique",
    // 6 the notary-card check.
    void Command5_Click(int index);
    void Option1_Click(int index);

    void doSaveUser();
    void doLoadUser();
    void doNewUser();
    void doUserActivate(bool enabled);
    void MaintainCommand();
    bool ValidControl(int index, QString& message);
    bool ValidControl(QString& prompt, QWidget& control) override;

    // The NUM of the user shown, -1 for a new one not yet saved.
    qint32 EditedNum() const { return num_; }
    bool IsChanged() const { return changed_; } // tests alone: the tests read the window's state through it

    QListWidget* List1;
    QGroupBox* Frame1; // "Définition de l'utilisateur"
    platform::ui::ControlArray<QLineEdit> Text1;
    platform::ui::ControlArray<QRadioButton> Option1;
    platform::ui::ControlArray<QCheckBox> Check1;
    platform::ui::ControlArray<QPushButton> Command5;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;

private:
    // "Vérification de la carte 'Notaire'...": the recipient list converted, then the card asked.
    void checkNotaryCard();
    void fillList();
    void selectRow(int row);
    // Checks Text1(0) to Text1(last) in order; the first refusal is shown and focused.
    bool checkFields(int last);
    void refuse(int index, const QString& message);
    UserForm form() const;
    int profile() const;
    void applyProfileStates();
    void modify();

    qint32 num_ = -1;
    bool changed_ = false;
    bool pwdTyped_ = false; // the password box was typed in since the user was shown
    int index_ = -1;
    bool validationFailed_ = false;
    NavKeyWiring* wiring_;
};

} // namespace kvb
