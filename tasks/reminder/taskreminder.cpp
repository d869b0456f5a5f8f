#include "tasks/reminder/taskreminder.h"

namespace kvb {

TaskReminderState& TaskReminder()
{
    static TaskReminderState state;
    return state;
}

QString TaskReminderText(const OpenTaskCount& count)
{
    QString text = QStringLiteral("Vous avez actuellement ") + QString::number(count.open) + QStringLiteral(" tâche");
    if (count.open > 1)
        text += u's';
    text += QStringLiteral(" à faire");
    if (count.inAlert == 0)
        text += u'.';
    else
        text += QStringLiteral(", dont ") + QString::number(count.inAlert) + QStringLiteral(" en alerte !");
    return text + QStringLiteral("\n\nVoulez-vous consulter les tâches ?");
}

std::optional<QString> TaskReminderTick(bool taskListActive, const QDate& today)
{
    TaskReminderState& state = TaskReminder();
    if (!state.TaskReminderArmed)
        return std::nullopt;
    const OpenTaskCount count = CountOpenTasks(0, today);
    std::optional<QString> text;
    if (count.open > 0 && !taskListActive
        && (count.open != state.TaskReminderLastTotal || count.inAlert != state.TaskReminderLastAlerts))
        text = TaskReminderText(count);
    state.TaskReminderLastTotal = count.open;
    state.TaskReminderLastAlerts = count.inAlert;
    return text;
}

void RearmTaskReminder(const QDate& today)
{
    TaskReminderState& state = TaskReminder();
    state.TaskReminderArmed = true;
    const OpenTaskCount count = CountOpenTasks(0, today);
    state.TaskReminderLastTotal = count.open;
    state.TaskReminderLastAlerts = count.inAlert;
}

} // namespace kvb
