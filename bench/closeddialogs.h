// The dialog service of the benchmarks: no question reaches a user, every box is closed at once,
// so a warning the measured routine shows costs nothing and stops nothing.
#pragma once

#include "platform/uiservices/dialogservice.h"

namespace kvbbench {

class ClosedDialogs : public platform::ui::DialogService {
public:
    int MsgBox(const QString&, int, const QString&) override { return platform::ui::vbCancel; }
    QString InputBox(const QString&, const QString&, const QString&) override { return QString(); }
    QString OpenFileName(const platform::ui::FileDialogOptions&) override { return QString(); }
    QString SaveFileName(const platform::ui::FileDialogOptions&) override { return QString(); }
    QString BrowseForFolder(const QString&, const QString&) override { return QString(); }
};

} // namespace kvbbench
