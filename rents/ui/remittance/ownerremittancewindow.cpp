/*
 * Connects the list of owners to the remittance window through three hooks. Each creates its own
 * DRevDet, loads it and only then calls init; open shows it modally, while the other two work
 * without showing it and unload it themselves.
 */
#include "rents/ui/remittance/ownerremittancewindow.h"

#include "platform/ui/windows/forms.h"
#include "rents/remittance/batchremittance.h"
#include "rents/ui/remittance/drev.h"
#include "rents/ui/remittance/drevdet.h"

namespace kvb::rents {

namespace {

// The owner the list moves to, loaded in the window; false at the list's end.
bool ownerremittanceStep(DRevDet& window, bool forward)
{
    DRev* list = platform::ui::FindForm<DRev>();
    qint32 owner = 0;
    qint32 marker = 0;
    // owner and marker are filled by the list's move, so they are used only when it succeeds.
    if (list == nullptr || !(forward ? list->doNext(owner, marker) : list->doPrevious(owner, marker)))
        return false;
    window.init(owner, marker);
    return true;
}

} // namespace

void InstallOwnerRemittanceWindow()
{
    OwnerRemittanceHooks hooks;
    hooks.open = [](qint32 owner, qint32 marker) {
        DRevDet window;
        window.Load();
        window.init(owner, marker);
        // The callbacks hold a reference to the local window; that works because the modal Show
        // returns before it is destroyed.
        window.SetList({[&window] { return ownerremittanceStep(window, true); }, [&window] { ownerremittanceStep(window, false); }});
        window.Show(platform::ui::ShowMode::Modal);
        // The window's own buttons may have unloaded it already.
        if (window.IsLoaded())
            window.Unload();
    };
    hooks.prepareTransfer = [](qint32 owner, qint32 marker, bool lastOne) {
        DRevDet window;
        window.Load();
        window.init(owner, marker, true, lastOne);
        window.Unload();
    };
    hooks.post = [](qint32 owner, qint32 marker) {
        DRevDet window;
        window.Load();
        // If init returns false, nothing is posted and the hook returns 0.
        const int posted = window.init(owner, marker, true) ? window.Comptabiliser(true) : 0;
        window.Unload();
        return posted;
    };
    InstallOwnerRemittanceHooks(std::move(hooks));
}

} // namespace kvb::rents
