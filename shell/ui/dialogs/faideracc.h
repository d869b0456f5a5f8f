// La fenêtre « Aide aux raccourcis » : les touches de fonction et ce qu'elles font.
// "Aide aux raccourcis": the function keys and what each does. "Fermer" or Esc hides it.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QPushButton;

namespace kvb {

class FAideRacc : public platform::ui::Window {
    Q_OBJECT
public:
    FAideRacc();

    platform::ui::ControlArray<QLabel> Label1; // F1 to F12, elements 1 to 12
    QPushButton* Command1;                     // "Fermer"

protected:
    void OnLoad() override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace kvb
