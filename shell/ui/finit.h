// La fenêtre d'accueil du démarrage : la version et la jauge de chargement.
// The splash window FInit: the version, the release and the maker, with a gauge whose progress
// is shown as a percentage while the account windows are made.
#pragma once

#include "platform/ui/controls/controlarray.h"
#include "platform/ui/windows/window.h"

class QLabel;
class QProgressBar;

namespace kvb {

class FInit : public platform::ui::Window {
    Q_OBJECT
public:
    // Made on the heap: unloading it releases it.
    FInit();

    // The gauge changed: its percentage is shown and pending events run, so the splash paints.
    void Gauge1_Change();

    // Controls, under their own names.
    platform::ui::ControlArray<QLabel> Label1; // 0 version, 1 release, 2 maker
    QLabel* Label2;                            // the gauge's percentage
    QLabel* Label3;                            // the product title
    QProgressBar* Gauge1;

protected:
    void OnLoad() override;
};

} // namespace kvb
