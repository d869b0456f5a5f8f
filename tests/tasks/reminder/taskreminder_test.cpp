/*
 * Checks the reminder's wording for given counts, then the polling call that decides when to
 * speak. A tick compares the current user's open and alert counts with the last ones kept in the
 * state behind kvb::TaskReminder(), so every step of the second test builds on the ticks before
 * it. The fixture resets that state and makes AB the current user.
 */
#include "tasks/reminder/taskreminder.h"
#include "tests/tasks/taskdbfixture.h"

#include <gtest/gtest.h>

namespace {

using Reminder = kvbtest::TaskDbTest;

TEST(TaskReminderText, CountsInWords)
{
    const std::tuple<int, int, const char*> cases[] = {
        {1, 0, "Vous avez actuellement 1 tâche à faire."},
        {3, 1, "Vous avez actuellement 3 tâches à faire, dont 1 en alerte !"},
        {2, 2, "Vous avez actuellement 2 tâches à faire, dont 2 en alerte !"},
    };
    for (const auto& [open, alerts, text] : cases)
        EXPECT_EQ(kvb::TaskReminderText({open, alerts}),
                  QString::fromUtf8(text) + QStringLiteral("\n\nVoulez-vous consulter les tâches ?"));
}

TEST_F(Reminder, SpeaksOnceUntilACountChanges)
{
    EXPECT_FALSE(kvb::TaskReminderTick(false, today)) << "no task: silent";
    addTask({.dtalerte = today, .resp = "AB"});
    addTask({.resp = "AB"});
    // A task for CD stays out of AB's counts, so the text below says 2 and not 3.
    addTask({.resp = "CD"});
    const std::optional<QString> first = kvb::TaskReminderTick(false, today);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->startsWith("Vous avez actuellement 2 tâches à faire, dont 1 en alerte !"));
    EXPECT_FALSE(kvb::TaskReminderTick(false, today)) << "the same counts";

    // Another workstation gives AB a task: told, unless the task list is the active window.
    addTask({.resp = "AB"});
    EXPECT_FALSE(kvb::TaskReminderTick(true, today));
    EXPECT_EQ(kvb::TaskReminder().TaskReminderLastTotal, 3) << "seen while the list was active";
    EXPECT_FALSE(kvb::TaskReminderTick(false, today));
    addTask({.dtalerte = today.addDays(-2), .resp = "AB"});
    EXPECT_TRUE(kvb::TaskReminderTick(false, today));

    // Disarmed while the task dialog is open; re-armed with what it left taken as seen.
    kvb::TaskReminder().TaskReminderArmed = false;
    addTask({.resp = "AB"});
    EXPECT_FALSE(kvb::TaskReminderTick(false, today));
    kvb::RearmTaskReminder(today);
    // AB's five: two at the start, one added under the active list, one with an alert two days
    // old, one added while disarmed. A past alert date counts like today's, hence two alerts.
    EXPECT_EQ(kvb::TaskReminder().TaskReminderLastTotal, 5);
    EXPECT_EQ(kvb::TaskReminder().TaskReminderLastAlerts, 2);
    EXPECT_FALSE(kvb::TaskReminderTick(false, today));
}

} // namespace
