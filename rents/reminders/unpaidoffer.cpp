#include "rents/reminders/unpaidoffer.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/workdate.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/workstation/posts/workstation.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "rents/reminders/unpaidrents.h"

namespace kvb {

namespace {

std::function<void()>& unpaidofferRun()
{
    static std::function<void()> run;
    return run;
}

} // namespace

void InstallUnpaidReminderRun(std::function<void()> run)
{
    unpaidofferRun() = std::move(run);
}

void OfferUnpaidReminders()
{
    if (!Workstation().MainPost || ReadPref(Pref(337)).trimmed() != QLatin1String("1") || !unpaidofferRun())
        return;
    bool stopped = false;
    const size_t count = ListUnpaid(MainDb(), {ReminderKind::Rents, 0, 0, ValueDate(GetWorkDate())}, {}, stopped).size();
    if (count == 0)
        return;
    if (platform::ui::MsgBox(QStringLiteral("Voulez-vous lancer la relance des ") + QString::number(count)
                                 + QStringLiteral(" impayés 'loyers' ?"),
                             platform::ui::vbYesNo + platform::ui::vbQuestion, QStringLiteral("Gestion des loyers"))
        == platform::ui::vbYes)
        unpaidofferRun()();
}

} // namespace kvb
