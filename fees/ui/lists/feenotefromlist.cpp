#include "fees/ui/lists/feenotefromlist.h"

#include "accounts/ui/account/accountwindows.h"
#include "core/workstation/posts/closingelsewhere.h"
#include "fees/lists/feenotewindowhook.h"
#include "fees/notecommands/accountquestions.h"
#include "platform/uiservices/hourglass.h"

namespace kvb {

namespace {

constexpr int feenotefromlistOppositionsTab = 6;

} // namespace

bool OpenFeeNoteFromList(qint32 num, FeeNoteTasks offerTasks, const QDate& today)
{
    FeeNoteWindowHook* window = InstalledFeeNoteWindowHook();
    {
        const platform::ui::Hourglass busy;
        if (RefuseEntryDuringClosingElsewhere() || window == nullptr)
            return false;
        window->Open(num);
    }
    const qint32 account = window->ClientAccount();
    if (AskOppositionsAndTasks(account, window->ClientCode(), offerTasks == FeeNoteTasks::Offered, today,
                               [account] { OpenFicheCpt(account, 0, feenotefromlistOppositionsTab, false, false); },
                               [window] { window->ShowTasks(); }))
        return true;
    window->FocusEntry();
    return true;
}

} // namespace kvb
