// La fenêtre « Contrôles manuels » : les six contrôles faits à la main après la conversion à l'euro.
// "Contrôles manuels": the six checks the user makes by hand after the conversion, each with its
// result, kept in parameter 155 whenever the window goes.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QComboBox;
class QLabel;

namespace kvb {

class DBasculeC : public platform::ui::Window {
    Q_OBJECT
public:
    DBasculeC();

    platform::ui::ControlArray<QLabel> Label1; // 1 to 6: the checks
    platform::ui::ControlArray<QLabel> Label2; // 0 to 5: their numbers
    platform::ui::ControlArray<QComboBox> Combo1; // 1 to 6: their results
    QWidget* pictBidon;

    void Combo1_Click(int index);

protected:
    void OnLoad() override;
    void QueryUnload(bool& cancel, platform::ui::UnloadMode mode) override;
};

} // namespace kvb
