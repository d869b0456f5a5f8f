#include "fees/notecommands/accountquestions.h"

#include "accounts/oppositions/oppotexts.h"
#include "accounts/tasks/opentaskcount.h"
#include "platform/uiservices/dialogservice.h"

namespace kvb {

namespace {

bool accountquestionsAsk(const QString& question)
{
    return platform::ui::MsgBox(question, platform::ui::vbYesNo | platform::ui::vbQuestion, QStringLiteral("Attention !"))
        == platform::ui::vbYes;
}

} // namespace

bool AskOppositionsAndTasks(qint32 account, const QString& accountText, bool offerTasks, const QDate& today,
                            const std::function<void()>& showOppositions, const std::function<void()>& showTasks)
{
    if (!GetOppoMotifs(account).isEmpty()
        && accountquestionsAsk(QStringLiteral("Le compte ") + accountText
                               + QStringLiteral(" a des oppositions.\rVoulez-vous les consulter ?"))) {
        showOppositions();
        return true;
    }
    const OpenTaskCount tasks = offerTasks ? CountOpenTasks(account, today) : OpenTaskCount{};
    if (tasks.open <= 0)
        return false;
    QString question = QStringLiteral("Le compte ") + accountText + QStringLiteral(" a ") + QString::number(tasks.open)
                       + QStringLiteral(" tâche(s) à faire");
    if (tasks.inAlert > 0)
        question += QStringLiteral(", dont ") + QString::number(tasks.inAlert) + QStringLiteral(" en alerte");
    if (!accountquestionsAsk(question + QStringLiteral(" !\r\n\r\nVoulez-vous consulter les tâches ?")))
        return false;
    showTasks();
    return true;
}

} // namespace kvb
