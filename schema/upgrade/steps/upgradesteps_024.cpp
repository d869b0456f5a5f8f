// Upgrade step 24: the rent-management tables.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace kvb {

namespace {

void upgradesteps024Rents()
{
    ExecIgnored(MainDb(), QStringLiteral("UPDATE LIGNES_TAXE SET PASREPORT=0"));
    // The building types once: a step run again on its tables must not list them twice.
    if (CountRows(QStringLiteral("FROM CB_TYPEIMMEUBLE")) == 0) {
        int ordre = 0;
        for (const QString& lib : QStringLiteral("Maison/Appartement/Garage").split(QLatin1Char('/')))
            MainDb().Execute(QStringLiteral("INSERT INTO CB_TYPEIMMEUBLE (ORDRE, LIB) VALUES (?, ?)"), {++ordre, lib});
    }
    WritePrefs({{68, PrefText(13)}, {69, u"706430"_qs}, {70, QString()}, {71, QString()}, {72, QString()},
                {73, QString()}, {74, u"2.5"_qs}, {75, u"2.5"_qs}, {76, u"12000"_qs}, {77, u"0"_qs}, {78, u"5"_qs},
                {79, u"0"_qs}, {80, u"0"_qs}, {81, u"0"_qs}, {82, u"0"_qs}, {83, u"0"_qs}});
}

} // namespace

void AddUpgradeStep024(UpgradeStepTable& steps)
{
    AddSchemaThenTransactedStep(steps, 24, upgradesteps024Rents);
}

} // namespace kvb
