// La fenêtre « Bureau » : le fond de la fenêtre principale.
// The background window "Bureau": an MDI child filling the main window's client area behind the
// other windows, with the product title, its version and the release.
#pragma once

#include "platform/ui/windows/window.h"

class QLabel;

namespace kvb {

class frmBackground : public platform::ui::Window {
    Q_OBJECT
public:
    frmBackground();

    // "TALVO COMPTA 6.0": the product title and the version number.
    static QString TitleText();

    // Controls, under their own names.
    QLabel* Image1;     // the product picture (none is shipped: it stays empty)
    QLabel* Label1;     // the title
    QLabel* lblRelease; // the short release text, at the top right

protected:
    void OnLoad() override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace kvb
