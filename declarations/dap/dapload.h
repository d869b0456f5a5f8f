// The declaration window's loading: the office's identity checked, the component chosen, checked
// for an update and opened, the declaration in progress reloaded or a new one started, and the
// office's figures handed over before the component draws itself in the window.
#pragma once

#include "declarations/dap/dapsession.h"

#include <QString>

#include <functional>

namespace kvb {

// What the loading leaves for the window to show.
struct DapLoadView {
    QString caption;
    bool noticeCsnEnabled = false;
    bool noticeMakerEnabled = false;
    bool deleteVisible = false;   // test mode
    bool exportPrintHidden = false; // the chart of accounts is not validated yet
    bool abandoned = false;       // the analytic extraction was stopped: the window unloads itself
};

// The update check of the component (mode 0): the shell installs it; without one no update is
// found.
void InstallDapUpdateCheck(std::function<bool()> check);

// The steps of the loading in order. pictureWindow is the
// handle the component draws in; openGeneralParams opens "Paramètres généraux..." after failed
// identity checks. Sets session.bLoadErr when the window must not be shown.
void LoadDap(DapSession& session, DapLoadView& view, qintptr pictureWindow, const std::function<void()>& openGeneralParams);

} // namespace kvb
