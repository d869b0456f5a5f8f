#include "rents/reminders/reminderletters.h"

namespace kvb {

namespace {

ReminderLetterServices& reminderlettersInstalled()
{
    static ReminderLetterServices services;
    return services;
}

} // namespace

void InstallReminderLetterServices(const ReminderLetterServices& services)
{
    reminderlettersInstalled() = services;
}

const ReminderLetterServices& InstalledReminderLetterServices()
{
    return reminderlettersInstalled();
}

} // namespace kvb
