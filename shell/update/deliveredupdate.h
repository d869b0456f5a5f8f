// The maker's tool class does not come with this program; the maker's delivery stands in for it. An
// update the maker's transfer left in the tool's download folder "-SAV\WEXKVBMAJ\" (its archive
// "Maj.zip", with its options "Pontrel.txt" and whatever else the installer reads beside it) is
// handed to the installer when its archive is later than the running program: the delivery moves
// into the update folder "-SAV\Maj\" with the installer program as "PONTREL.EXE", and the
// waiting-update prompt offers it at the next start. The check answers False all the same:
// nothing is being installed while the program runs.
#pragma once

#include "shell/update/updatecheck.h"

namespace kvb {

class DeliveredUpdateTool : public MakerUpdateTool {
public:
    // installerProgram: the installer's native path ("" or missing: no update is ever handed on).
    explicit DeliveredUpdateTool(QString installerProgram) : installerProgram_(std::move(installerProgram)) {}

    bool Check(const QString& method, QString& downloadFolder, QString& programStamp, const QString& crpcen) override;

private:
    QString installerProgram_;
};

// The installer beside the running program.
QString InstallerProgramPath();

} // namespace kvb
