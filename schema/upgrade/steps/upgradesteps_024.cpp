// Upgrade step 24: the rent-management tables.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"

namespace kvb {

namespace {

// From the owner and tenant fields of the accounts on, the step stops at its first failure: a
// database that already holds any of them keeps its rent parameters as they are.
void upgradesteps024Rents()
{
    ApplySchemaStepOn(MainDb(), 24,
                      {u"CPT"_qs, u"APPELS"_qs, u"QUITTANCES"_qs, u"BAIL"_qs, u"BAIL_LOT"_qs, u"IMMEUBLE"_qs, u"LOT"_qs,
                       u"LOT_CH"_qs, u"CB_TYPEIMMEUBLE"_qs, u"FUSION"_qs},
                      UpgradeErrors::Reported);
    int ordre = 0;
    for (const QString& lib : QStringLiteral("Maison/Appartement/Garage").split(QLatin1Char('/')))
        MainDb().Execute(QStringLiteral("INSERT INTO CB_TYPEIMMEUBLE (ORDRE, LIB) VALUES (?, ?)"), {++ordre, lib});
    WritePrefs({{68, PrefText(13)}, {69, u"706430"_qs}, {70, QString()}, {71, QString()}, {72, QString()},
                {73, QString()}, {74, u"2.5"_qs}, {75, u"2.5"_qs}, {76, u"12000"_qs}, {77, u"0"_qs}, {78, u"5"_qs},
                {79, u"0"_qs}, {80, u"0"_qs}, {81, u"0"_qs}, {82, u"0"_qs}, {83, u"0"_qs}});
}

} // namespace

void AddUpgradeStep024(UpgradeStepTable& steps)
{
    steps.Add(24, [] {
        // The fee and entry lines' fields ignore errors, and stay when the rest fails.
        ApplySchemaStepOn(MainDb(), 24, {u"LIGNES_TAXE"_qs, u"ECR"_qs}, UpgradeErrors::Ignored);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE LIGNES_TAXE SET PASREPORT=0"));
        RunStepInTransaction(24, upgradesteps024Rents);
    });
}

} // namespace kvb
