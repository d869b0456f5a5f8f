/*
 * Asks the installed reminder letter services for their last fault and shows it, telling the
 * caller whether there was one.
 */
#include "rents/ui/letters/reminderletterfault.h"

#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/msgbox.h"
#include "rents/reminders/reminderletters.h"

namespace kvb {

bool ShowReminderLetterFault(const QString& title)
{
    const ReminderLetterServices& services = InstalledReminderLetterServices();
    // The lastFault hook is optional: unset, it counts as no fault.
    const QString fault = services.lastFault ? services.lastFault() : QString();
    if (fault.isEmpty())
        return false;
    platform::ui::MsgBox(fault, platform::ui::vbExclamation, title);
    return true;
}

} // namespace kvb
