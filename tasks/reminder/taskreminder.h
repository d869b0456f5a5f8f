// The reminder of the current user's open tasks, run by the main window every second, and the
// values it shares with the task dialog (which silences it while open) and the task list window.
#pragma once

#include "accounts/tasks/opentaskcount.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kvb {

struct TaskReminderState {
    bool TaskReminderArmed = true;
    int TaskReminderLastTotal = 0;
    int TaskReminderLastAlerts = 0;
    bool TaskListOpen = false;
};
TaskReminderState& TaskReminder();

// "Vous avez actuellement n tâche(s) à faire[, dont a en alerte !|.]" and the question.
QString TaskReminderText(const OpenTaskCount& count);

// One tick of the reminder while armed: counts the current user's tasks as recipient and answers
// the text to show when there are some, the task list is not the active window and the counts
// differ from those last seen; the counts are kept as last seen in every case.
std::optional<QString> TaskReminderTick(bool taskListActive, const QDate& today);

// The task dialog's unloading: armed again, with the current counts taken as seen.
void RearmTaskReminder(const QDate& today);

} // namespace kvb
