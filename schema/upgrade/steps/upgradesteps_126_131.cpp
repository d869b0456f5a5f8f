// Upgrade steps 126 to 131: the participations tables, model entries, reminders and VAT fields
// of accounts.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "schema/upgrade/steps/currencymarks.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

namespace kvb {

void AddUpgradeSteps126To131(UpgradeStepTable& steps)
{
    steps.Add(126, [] {
        ApplySchemaStep(MainDb(), 126);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET JFC_TVA=''"));
        RecordDbVersion(126);
    });
    steps.Add(127, [] {
        ApplySchemaStep(MainDb(), 127);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET RELANCE=0"));
        WritePrefs({{200, QString()}, {201, QString()}, {202, QString()}, {203, u"1"_qs}});
        RecordDbVersion(127);
    });
    steps.AddSchemaStep(128);
    steps.Add(129, [] {
        ApplySchemaStep(MainDb(), 129);
        WritePrefs({{204, PrefText(2)}});
        RecordDbVersion(129);
    });
    AddPrefsStep(steps, 130, {{205, u"1"_qs}});
    AddTransactedStep(steps, 131, [] {
        WritePrefs({{206, u"1"_qs}, {207, u"1"_qs}, {208, u"1"_qs}});
        FixDevise2003Once();
    });
}

} // namespace kvb
