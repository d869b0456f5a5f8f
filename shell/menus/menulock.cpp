#include "shell/menus/menulock.h"

#include "core/workstation/posts/lockfile.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

struct MenulockRelease {
    int record;
    ~MenulockRelease() { UnlockRec(record); }
};

} // namespace

bool RunWithLockRecord(int record, const std::function<void()>& function)
{
    if (!LockRec(record)) {
        platform::ui::MsgBox(QStringLiteral("Ce module est utilisé par un autre poste."), platform::ui::vbCritical,
                             QStringLiteral("Accès interdit"));
        return false;
    }
    const MenulockRelease release{record};
    function();
    return true;
}

} // namespace kvb
