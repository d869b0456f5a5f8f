// What the installer's dialog shows for a run: its titles, the backup warning and the
// instructions as the options lay them out, the diskette count and the install button.
#pragma once

#include "installer/options/installeroptions.h"

#include <QString>

namespace kvb {

struct InstallerDialogTexts {
    QString windowTitle;
    QString frame; // the run's title
    QString warning; // Label1(1)
    bool warningVisible = true;
    bool warningBold = true;
    bool instructionsVisible = true; // Label1(0) and Label1(3)
    bool monthlyLayout = false;      // Label1(3) above Label1(0), which is bold, in the warning's place
    QString diskettes;               // Label1(2)
    bool diskettesVisible = false;
    QString installButton;
};

InstallerDialogTexts DialogTextsOf(const InstallerOptions& options);

} // namespace kvb
