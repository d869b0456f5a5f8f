#include "core/settings/consultcolumns.h"

#include "core/records/prefs/prefs.h"
#include "core/settings/globalsettings.h"
#include "platform/vb/variant/conversions.h"

namespace kvb {

bool ConsultDebitCredit()
{
    const int chosen = Settings().ConsultDebitCredit;
    // A closed year leaves the setting unread: its own parameter answers until one is chosen.
    if (chosen == SettingNotLoaded)
        return platform::Val(ReadPref(Pref::ConsultationDebitCredit)) == 1;
    return chosen == 1;
}

void SetConsultDebitCredit(bool debitCredit)
{
    Settings().ConsultDebitCredit = debitCredit ? 1 : 0;
}

void KeepConsultDebitCredit(bool debitCredit)
{
    WritePref(Pref::ConsultationDebitCredit, debitCredit ? QStringLiteral("1") : QStringLiteral("0"));
    SetConsultDebitCredit(debitCredit);
}

} // namespace kvb
