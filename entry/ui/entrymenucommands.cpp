/*
 * Keeps a single entry window, shared by ordinary entry and advance entry, and connects both to
 * the accounting menu. A menu command calls ShowFSaisie, which brings back the loaded window if
 * its mode matches, refuses if it does not, and otherwise creates one through LoadFSaisie. The
 * window is remembered in a static guarded pointer that the lookup, the display and the loading
 * share.
 */
#include "entry/ui/entrymenucommands.h"

#include "accounts/saving/accountsavehooks.h"
#include "core/records/prefs.h"
#include "entry/centralisation/centraliser.h"
#include "core/settings/amountsettings.h"
#include "entry/ui/fsaisie.h"
#include "platform/uiservices/dialogservice.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace kvb::entry {

namespace {

constexpr int entrymenuSaisie = 1;
constexpr int entrymenuSaisieAvance = 2;

// The window deletes itself on closing, and QPointer then turns null by itself, so no dangling
// address is left here.
QPointer<FSaisie>& entrymenuWindow()
{
    static QPointer<FSaisie> window;
    return window;
}

QString entrymenuCaption(bool advanceMode)
{
    QString caption = advanceMode ? QStringLiteral("Saisie d'avance au ") + ReadPref(Pref::DateSaisieDAvance)
                                  : QStringLiteral("Saisie des écritures au ") + ReadPref(Pref::DateComptable);
    if (ReadPref(Pref::TypeJourneeEnCours) == QLatin1String("1"))
        caption += QStringLiteral(" - Journée simplifiée");
    return caption;
}

} // namespace

FSaisie* OpenFSaisie()
{
    FSaisie* window = entrymenuWindow();
    // A window object that exists but is not loaded counts as absent, so ShowFSaisie then creates
    // another and replaces the pointer.
    return window != nullptr && window->IsLoaded() ? window : nullptr;
}

FSaisie* ShowFSaisie(bool advanceMode, QMdiArea* area)
{
    if (FSaisie* open = OpenFSaisie()) {
        if (open->Model().AdvanceMode() != advanceMode) {
            platform::ui::MsgBox(advanceMode ? QStringLiteral("Veuillez quitter la saisie des écritures avant d'accéder à la "
                                                              "saisie d'avance.")
                                             : QStringLiteral("Veuillez quitter la saisie d'avance avant d'accéder à la "
                                                              "saisie des écritures."),
                                 platform::ui::vbExclamation);
            return nullptr;
        }
        open->Show();
        open->raise();
        return open;
    }
    FSaisie* window = LoadFSaisie(advanceMode, area);
    window->SetCaption(entrymenuCaption(advanceMode));
    window->LabelDate->setText(ReadPref(advanceMode ? Pref::DateSaisieDAvance : Pref::DateComptable));
    window->Show();
    window->Sync();
    return window;
}

// Loads the window without showing it or setting its caption and date, which ShowFSaisie does
// afterwards. Without an area it stays a window of its own.
FSaisie* LoadFSaisie(bool advanceMode, QMdiArea* area)
{
    auto* window = new FSaisie(advanceMode, SaisieDC());
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area != nullptr)
        area->addSubWindow(window)->resize(window->size());
    // Recorded before Load and LOADTMP, so that the pointer already designates this window while
    // they run.
    entrymenuWindow() = window;
    window->Load();
    window->command(QStringLiteral("LOADTMP"));
    return window;
}

void RegisterMenuCommands(MenuCommands& commands, std::function<QMdiArea*()> area)
{
    // A renamed account's journal-95 line is centralised at once.
    InstallAccountSaveHooks({.centralise = [] { Centraliser(); }, .renumEntryGrid = {}});
    // The area is asked for when the command runs, not at registration, so it may be created
    // later; an empty function gives no area.
    commands.Add(QStringLiteral("MenuCompta"), entrymenuSaisie,
                 [area](int) { ShowFSaisie(false, area ? area() : nullptr); });
    commands.Add(QStringLiteral("MenuCompta"), entrymenuSaisieAvance,
                 [area](int) { ShowFSaisie(true, area ? area() : nullptr); });
}

} // namespace kvb::entry
