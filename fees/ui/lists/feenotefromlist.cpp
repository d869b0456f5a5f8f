#include "fees/ui/lists/feenotefromlist.h"

#include "accounts/oppositions/oppotexts.h"
#include "accounts/tasks/opentaskcount.h"
#include "accounts/ui/account/accountwindows.h"
#include "core/workstation/posts/closingelsewhere.h"
#include "fees/lists/feenotewindowhook.h"
#include "platform/uiservices/hourglass.h"
#include "platform/uiservices/dialogservice.h"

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
    const QString code = window->ClientCode();
    if (!GetOppoMotifs(account).isEmpty()
        && platform::ui::MsgBox(QStringLiteral("Le compte ") + code + QStringLiteral(" a des oppositions.\rVoulez-vous les consulter ?"),
                                platform::ui::vbYesNo, QStringLiteral("Attention !"))
               == platform::ui::vbYes) {
        OpenFicheCpt(account, 0, feenotefromlistOppositionsTab, false, false);
        return true;
    }
    const OpenTaskCount tasks = offerTasks == FeeNoteTasks::Offered ? CountOpenTasks(account, today) : OpenTaskCount{};
    if (tasks.open > 0) {
        QString question = QStringLiteral("Le compte ") + code + QStringLiteral(" a ") + QString::number(tasks.open)
                           + QStringLiteral(" tâche(s) à faire");
        if (tasks.inAlert > 0)
            question += QStringLiteral(", dont ") + QString::number(tasks.inAlert) + QStringLiteral(" en alerte");
        question += QStringLiteral(" !\r\n\r\nVoulez-vous consulter les tâches ?");
        if (platform::ui::MsgBox(question, platform::ui::vbYesNo, QStringLiteral("Attention !")) == platform::ui::vbYes) {
            window->ShowTasks();
            return true;
        }
    }
    window->FocusEntry();
    return true;
}

} // namespace kvb
