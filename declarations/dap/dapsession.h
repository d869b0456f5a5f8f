// The state of an open declaration window, shared by its loading, its saving, its prints and its
// unload: the component, the files it works on, and the two flags the opener reads. One window
// at a time holds it; DapDialogOpen tells the program that it is open.
#pragma once

#include "declarations/dap/dapcomponent.h"

#include <QString>

#include <functional>
#include <memory>

namespace kvb {

struct DapSession {
    std::unique_ptr<DapComponent> component;
    bool componentReady = false;    // init was called
    bool useServiceRealExe = false; // the component works through its API-REST service
    bool bLoadErr = false;          // the window must not be shown
    bool bUnloadNoSave = false;     // its unload must not save
    bool testMode = false;          // KVB.INI DAP_MODETEST
    QString workXml;                // "<work folder>DAP\maDAP.XML"
    QString prevYearXml;            // the previous year's declaration
    QString noticeCsn;
    QString noticeMaker;
};

// True from the end of a complete loading to the unload.
bool& DapDialogOpen();

// Run after each save, so that the main window recomputes whether entry is allowed and its menus:
// the shell installs it.
void InstallDapSavedRefresh(std::function<void()> refresh);

// Entry is refused in this database once its declaration was sent (parameter 356 is 1) while the
// component is usable.
bool DapSentBlocksEntry();

// SaveDAP: the declaration written to the working file and into DAPDATA, its figures into the
// parameters, the sent copy of the period kept or removed, the last entry number noted.
void SaveDAP(DapSession& session);

// The unload: saved (with the office type) unless told not to, the component disposed of and
// released, lock record 26 freed, "Kvb-RenumDAPEnCours" deleted, DapDialogOpen cleared.
void UnloadDap(DapSession& session);

// After "Supprimer cette DAP..." unloaded the window: the declaration and its figures emptied.
void ResetDapDeclaration();

} // namespace kvb
