#include "transfers/ui/requests/requestwindowopen.h"

#include "core/workstation/posts/lockfile.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace kvb {

namespace {

constexpr int requestsLockRecord = 24;

QPointer<platform::ui::Window>& openRequestWindow()
{
    static QPointer<platform::ui::Window> window;
    return window;
}

} // namespace

void RunUnderRequestsLock(const std::function<void()>& run)
{
    if (QPointer<platform::ui::Window>& open = openRequestWindow(); !open.isNull() && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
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
    if (count > 0) {
        QPointer<platform::ui::Window> shown(&window);
        openRequestWindow() = shown;
        window.Show();
        QEventLoop waiting;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &waiting, [&waiting, &shown] {
            if (shown.isNull() || !shown->isVisible())
                waiting.quit();
        });
        poll.start(50);
        waiting.exec();
        openRequestWindow() = nullptr;
        if (shown.isNull())
            return;
    } else if (count == 0) {
        platform::ui::MsgBox(QStringLiteral("Il n'y a aucune demande de virement CDCNet-EDI en attente !"), platform::ui::vbInformation,
                             caption);
    }
    window.Unload();
}

} // namespace kvb
