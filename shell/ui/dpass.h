// La fenêtre « Saisie du mot de passe » : la connexion d'un utilisateur.
// The login dialog "Saisie du mot de passe": the administrator, the consultation post and the
// users of USERLIST, each with its password. A right password logs the chosen entry in; the
// day's technician code typed in the password box resets the built-in passwords instead.
#pragma once

#include "core/users/loginentries.h"
#include "core/users/userwindows.h"
#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kvb {

class DPass : public platform::ui::Window, public LoginDialog {
    Q_OBJECT
public:
    DPass();

    // Fills the list with the stored passwords beside it and selects the entry of the last login.
    void InitUser();
    // 0 "Ok", 1 "Annuler".
    void Command1_Click(int index);
    // Selects the entry whose reference (its text before "-") is the given one; none else.
    void SelectEntryOfRef(const QString& ref);

    void SetPrompt(const QString& prompt) override;
    // Nothing hands credentials over to the program on this platform: never a silent login.
    bool AutoLogin() override;
    bool ShowModal() override;
    void KeepAdministratorOnly() override;

    // Controls, under their own names.
    QLabel* Label1;    // "Utilisateur"
    QComboBox* Combo1; // the entries; item data NUM of USERLIST, 0 for the built-in ones
    QLabel* Label3;    // "Mot de passe"
    QLineEdit* Text1;  // the password, or the technician code once "$" begins it
    platform::ui::ControlArray<QPushButton> Command1; // 0 "Ok", 1 "Annuler"
    QPushButton* Command2; // "Selection de l'Office..."
    QLabel* Label2;    // the caller's prompt
    QLabel* Res;       // hidden: "0" logged in, "1" given up
    QWidget* pictFocus;

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The password box masked, taking at most maxLength characters over width twips.
    void maskPassword(int maxLength, int width);
    void resetBuiltinPasswords();
    void logIn(const LoginEntry& entry);

    // Parallel to Combo1: what each entry logs in, with its stored password.
    std::vector<LoginEntry> entries_;
};

} // namespace kvb
