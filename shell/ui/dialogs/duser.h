// La fenêtre « Saisie en cours sur d'autres postes » : les utilisateurs dont la saisie est ouverte.
// "Saisie en cours sur d'autres postes": the users whose entry is open or whose lines wait to be
// posted (List1, filled by ListUsersInEntry's caller), and why the caller cannot go on: its own
// sentence put in front of Label1(0). "Fermer" hides it.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace kvb {

class DUser : public platform::ui::Window {
    Q_OBJECT
public:
    DUser();

    // Lists the users' lines and puts the sentence in front of Label1(0).
    void Fill(const QString& sentence, const QStringList& lines);

    QListWidget* List1;
    platform::ui::ControlArray<QLabel> Label1; // 0 the refusal, 1 what the users must do
    QPushButton* Command1;                     // "Fermer"

protected:
    void OnLoad() override;
};

} // namespace kvb
