/*
 * Opens the two restricted windows after the access check, and returns once the window is closed
 * or hidden.
 */
#include "shell/ui/users/userwindowcommands.h"

#include "core/users/accessrights.h"
#include "platform/ui/windows/forms.h"
#include "shell/ui/users/dmodifparam.h"
#include "shell/ui/users/drechuserhisto.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace kvb {

void ShowActivityJournal()
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    DRechUserHisto& journal = platform::ui::DefaultForm<DRechUserHisto>();
    journal.init(userhistomode::Journal);
    journal.Show(platform::ui::ShowMode::Modal);
}

} // namespace kvb

namespace kvb {

void ShowAuditTrail()
{
    if (!VerifDroitAcces(accessfn::ModulesRestreints))
        return;
    QPointer<DModifParam> window = &platform::ui::DefaultForm<DModifParam>();
    window->Show();
    QEventLoop waiting;
    QTimer poll;
    // Every 100 ms, looks whether the window is hidden or destroyed; the QPointer turns null in
    // the second case. The local loop keeps events running meanwhile.
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&waiting, &window] {
        if (window.isNull() || !window->isVisible())
            waiting.quit();
    });
    poll.start(100);
    waiting.exec();
    // A window only hidden still exists and is unloaded here.
    if (!window.isNull())
        window->Unload();
}

} // namespace kvb
