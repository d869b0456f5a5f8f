// Upgrade steps 2 to 23: the first parameters of the general ledger and the first side tables.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"

namespace kvb {

namespace {

// Parameter 58: the date of the first entry, else the accounting date.
void upgradesteps002ReopeningDate()
{
    // The first line alone: a year of many lines is not read whole for one date.
    const platform::Variant first = FirstValue(QStringLiteral("SELECT TOP 1 [DATE] FROM ECR WHERE NOECR>=1 ORDER BY NOECR"),
                                               QStringLiteral("DATE"));
    WritePrefs({{58, first.isEmpty() ? PrefText(2) : FormatNum(first, QStringLiteral("DD/MM/YYYY"))}});
}

// Fifty attendance rows, one per user number.
void upgradesteps002UserRows()
{
    ApplySchemaStep(MainDb(), 17, UpgradeErrors::Reported);
    for (int i = 1; i <= 50; ++i) {
        MainDb().Execute(QStringLiteral("INSERT INTO [USER] (USERNUMBER, USERNAME, COUNTECR) VALUES (?, '', 0)"),
                         {i});
    }
}

} // namespace

void AddUpgradeSteps002To023(UpgradeStepTable& steps)
{
    AddPrefsStep(steps, 2, {{47, u"1"_qs}, {48, u"1"_qs}, {49, u"1"_qs}, {50, u"2"_qs}, {51, u"0"_qs}, {52, u"1"_qs}});
    AddPrefsStep(steps, 3, {{53, u"671800"_qs}, {54, u"771800"_qs}});
    steps.AddSchemaStep(4);
    AddPrefsStep(steps, 5, {{55, u"0"_qs}});
    AddPrefsStep(steps, 6, {{56, u"7069;7088"_qs}, {57, u"0"_qs}});
    AddTransactedStep(steps, 7, upgradesteps002ReopeningDate);
    steps.AddSchemaStep(8);
    steps.AddSchemaStep(9);
    AddPrefsStep(steps, 10, {{59, u"0"_qs}});
    AddPrefsStep(steps, 11, {{60, u"1"_qs}});
    steps.AddSchemaStep(12);
    steps.AddSchemaStep(13);
    AddSchemaPrefsStep(steps, 14, {{61, u"0"_qs}});
    AddPrefsStep(steps, 15, {{62, u"0"_qs}});
    steps.AddSchemaStep(16);
    AddTransactedStep(steps, 17, upgradesteps002UserRows);
    AddSchemaPrefsStep(steps, 18, {}, UpgradeErrors::Reported);
    AddSchemaPrefsStep(steps, 19, {{63, u"03"_qs}, {64, u"04"_qs}, {65, u"06"_qs}}, UpgradeErrors::Reported);
    AddPrefsStep(steps, 20, {{66, u"00;41;70;95"_qs}, {67, u"1"_qs}});
    AddSchemaPrefsStep(steps, 21, {}, UpgradeErrors::Reported);
    AddSchemaPrefsStep(steps, 22, {}, UpgradeErrors::Reported);
    AddSchemaPrefsStep(steps, 23, {}, UpgradeErrors::Reported);
}

} // namespace kvb
