// The installation run of "Mettre à jour" (or "Installer"): the archive unzipped, the programs in
// use refused, the files put in place, the logs and notes written, the quit request withdrawn.
// The dialog and the progress window are the caller's, reached through the host.
#pragma once

#include "installer/options/installeroptions.h"

#include <QString>
#include <functional>

namespace kvb {

struct InstallHost {
    std::function<void(bool)> setDialogEnabled;
    std::function<void()> hideDialog;
    // The progress window: shown with its caption and state text, told the file being copied.
    std::function<void(const QString& caption, const QString& state)> showProgress;
    std::function<void(const QString& file)> showFile;
    std::function<void()> closeProgress;
    std::function<void()> processEvents;
};

enum class InstallEnd {
    Ended,   // the program ends
    Refused, // a program in use: nothing copied, the dialog stays open
};

InstallEnd RunInstallation(const InstallerOptions& options, const InstallHost& host);

// "Quitter", and the end of every run: the quit request withdrawn.
void QuitInstaller();

} // namespace kvb
