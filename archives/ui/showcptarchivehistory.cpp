#include "archives/ui/showcptarchivehistory.h"

#include "archives/ui/arch_fhisto.h"
#include "core/records/prefs/prefs.h"
#include "core/users/login.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

bool& showcptarchivehistoryShown()
{
    static bool shown = false;
    return shown;
}

} // namespace

bool ArchiveHistoryShown()
{
    return showcptarchivehistoryShown();
}

qint32 ShowCptArchiveHistory(qint32 num)
{
    platform::ui::SetHourglass(true);
    Arch_FHisto window;
    window.Load();
    showcptarchivehistoryShown() = true;
    window.command(QString::number(num));
    platform::ui::SetHourglass(false);
    const ArchHistoryAccount& account = window.Account();
    if (account.confidentiel == 1 || account.classe.isEmpty()) {
        if (AskPass(ReadPref(Pref::IntituleEtude)) != 1) {
            showcptarchivehistoryShown() = false;
            window.Unload();
            return 0;
        }
    }
    // Modal: the main window waits while the history is read.
    window.bShow = true;
    window.Show(platform::ui::ShowMode::Modal);
    window.bShow = false;
    const qint32 answer = qint32(platform::Val(window.res));
    window.Unload();
    showcptarchivehistoryShown() = false;
    return answer;
}

} // namespace kvb
