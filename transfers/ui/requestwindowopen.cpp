#include "transfers/ui/requestwindowopen.h"

#include "core/workstation/lockfile.h"

namespace kvb {

namespace {

constexpr int requestsLockRecord = 24;

} // namespace

void RunUnderRequestsLock(const std::function<void()>& run)
{
    if (!LockRec(requestsLockRecord, true)) {
        platform::ui::MsgBox(QStringLiteral("L'enregistrement des virements CDCNet-EDI est actuellement utilisée par un autre utilisateur."),
                             platform::ui::vbCritical, QStringLiteral("Interdit"));
        return;
    }
    run();
    UnlockRec(requestsLockRecord);
}

void ShowRequestWindow(platform::ui::Window& window, int count, const QString& caption)
{
    if (count > 0)
        window.Show(platform::ui::ShowMode::Modal);
    else if (count == 0)
        platform::ui::MsgBox(QStringLiteral("Il n'y a aucune demande de virement CDCNet-EDI en attente !"), platform::ui::vbInformation,
                             caption);
    window.Unload();
}

} // namespace kvb
