// La fenêtre « E-Mail » : l'adresse électronique que l'étude donne à l'éditeur.
// DEmailATalvo, the e-mail address the office gives the maker: shown once, on the way into the
// transfer validation, until an address was sent or the office asked not to see it again.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kvb {

class DEmailATalvo : public platform::ui::Window {
    Q_OBJECT
public:
    DEmailATalvo();

    // "Envoyer" (0) and "Fermer" (1).
    void Command1_Click(int index);

    platform::ui::ControlArray<QLabel> Label1;
    QLineEdit* Text1;
    QCheckBox* Check1;
    platform::ui::ControlArray<QPushButton> Command1;

protected:
    void OnLoad() override;
};

// OfferEmailToMaker: the window, modal, while parameter 304 is empty, never on the demonstration
// database.
void OfferEmailToMaker();

} // namespace kvb
