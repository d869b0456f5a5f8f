/*
 * Counts the FACTECH rows whose DTECH is on or before a limit date and, when there are some,
 * offers to open the schedule through the caller's callback, the limit being worked out again from
 * the preferences at each call.
 */
#include "entry/reminders/invoiceschedule.h"

#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "platform/db/recordset/recordset.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

namespace {

// "délai de déclenchement de l'échéancier des factures"
constexpr Pref scheduleDelay = Pref(243);

} // namespace

QDate FactEchLimitDate(bool advanceMode)
{
    const QDate entryDate = QDate::fromString(
        ReadPref(advanceMode ? Pref::DateSaisieDAvance : Pref::DateComptable).trimmed(), QStringLiteral("dd/MM/yyyy"));
    // Val reads an empty delay as 0, which leaves the entry date itself as the limit; with a delay
    // of 5, the 10th gives the 15th.
    return entryDate.addDays(qint64(platform::Val(ReadPref(scheduleDelay).trimmed())));
}

int CountFactEchDue(bool advanceMode)
{
    const QDate limit = FactEchLimitDate(advanceMode);
    // A date text that does not parse stays invalid after addDays; counting 0 then makes
    // VerifFactEch return without a question.
    if (!limit.isValid())
        return 0;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT COUNT(*) AS DUE FROM FACTECH WHERE DTECH<=?"), 0, {limit});
    const int due = platform::CLng(rs.Value(u"DUE"));
    rs.Close();
    return due;
}

void VerifFactEch(bool advanceMode, const QString& caption, const std::function<void()>& openSchedule)
{
    if (!openSchedule)
        return;
    const int due = CountFactEchDue(advanceMode);
    if (due == 0)
        return;
    if (platform::ui::MsgBox(QStringLiteral("Il y a %1 facture(s) à régler dans l'échéancier.\n"
                                            "Voulez-vous y accéder maintenant ?")
                                 .arg(due),
                             platform::ui::vbQuestion | platform::ui::vbYesNo, caption)
        == platform::ui::vbYes)
        openSchedule();
}

} // namespace kvb
