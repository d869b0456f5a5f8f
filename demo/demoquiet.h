// What the filling of a demonstration year shows nobody, on screen or not: no progress window,
// no message box. A routine that asks a question or reports a fault there stops the filling with
// the text it would have shown, rather than waiting for an answer nobody gives. Each day's work is
// dated by the day posted, whatever the file filled.
#pragma once

#include "core/amounts/workdate.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

class ProgressWindow;

class DemoQuiet : private platform::ui::DialogService {
public:
    DemoQuiet();
    ~DemoQuiet() override;
    DemoQuiet(const DemoQuiet&) = delete;
    DemoQuiet& operator=(const DemoQuiet&) = delete;

private:
    int MsgBox(const QString& prompt, int style, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString OpenFileName(const platform::ui::FileDialogOptions& options) override;
    QString SaveFileName(const platform::ui::FileDialogOptions& options) override;
    QString BrowseForFolder(const QString& title, const QString& initialFolder) override;

    platform::ui::ScopedDialogService dialogs_;
    ProgressWindow* progress_;
    ScopedAccountingWorkDate workDate_;
};

} // namespace kvb
