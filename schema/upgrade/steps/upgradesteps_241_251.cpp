// Upgrade steps 241 to 251: the task list, rent-management fields of leases and lots, the
// beneficiary's bank country at full length, copies of account letters, the dashboard export
// files, wider tariff variable values and the tariff variables of 20 February 2011.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

namespace kvb {

namespace {

struct TariffVariable2011 {
    const char16_t* name;
    const char16_t* value;
    int type;
};

void upgradesteps250Variables(std::initializer_list<TariffVariable2011> variables)
{
    if (PrefText(12).startsWith(u"98"))
        return;
    const platform::Variant dated = platform::CDate(u"20/02/2011"_qs);
    for (const TariffVariable2011& variable : variables) {
        const QString name = QString::fromUtf16(variable.name);
        WriteAuditedTariffVariable(QStringLiteral("SELECT * FROM VARTAXE WHERE NOMVAR=? AND VALDATE=?"), {name, dated}, name,
                                   QString::fromUtf16(variable.value), dated, variable.type);
    }
}

void upgradesteps243()
{
    WritePrefs({{336, u"03"_qs}});
    if (OfficeRepairApplies(243, OfficeMatch::Contains))
        WritePrefs({{336, u"18"_qs}});
    ApplySchemaStep(MainDb(), 243);
    for (const char* sql : {"UPDATE BAIL SET TAXTOUT=0", "UPDATE BAIL SET NEPASRELANCER=0", "UPDATE LOT SET NINVAR=''"})
        ExecIgnored(MainDb(), QString::fromLatin1(sql));
    WritePrefs({{337, u"0"_qs}});
}

void upgradesteps244()
{
    ApplySchemaStep(MainDb(), 244);
    ExecIgnored(MainDb(), QStringLiteral("UPDATE LOT SET TAXTOUT=0"));
    ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET PROP_HONOTOUT=0"));
    ExecIgnored(MainDb(), QStringLiteral("INSERT INTO CODECH (CODE, LIB) VALUES ('CP.ASC', 'Ascenceur')"));
    RunIgnored(QStringLiteral("Paramètre 338"), [] { WritePrefs({{338, QString()}}); });
}

// VALVAR on 255 characters in its place: the index that covers it is dropped first and made
// again after.
void upgradesteps249()
{
    platform::db::Database db = MainDb();
    ExecIgnored(db, QStringLiteral("DROP INDEX NOMVAR ON VARTAXE"));
    WidenFields(db, QStringLiteral("VARTAXE"), QStringLiteral("VALVAR@255"));
    ExecIgnored(db, QStringLiteral("CREATE INDEX NOMVAR ON VARTAXE(NOMVAR,VALVAR)"));
}

} // namespace

void AddUpgradeSteps241To251(UpgradeStepTable& steps)
{
    steps.AddSchemaStep(241);
    steps.AddSchemaStep(242);
    AddTransactedStep(steps, 243, upgradesteps243);
    steps.Add(244, [] {
        upgradesteps244();
        RecordDbVersion(244);
    });
    steps.Add(245, [] {
        for (const QString table : {u"CPT"_qs, u"RIBHISTO"_qs})
            WidenFields(MainDb(), table, QStringLiteral("BQ_PAYSBENEF@255"));
        RecordDbVersion(245);
    });
    AddTransactedStep(steps, 246, [] {
        if (PrefText(334) != u"8.5")
            return;
        for (const char* table : {"CPT", "TIERS", "INTERV"})
            MainDb().Execute(QStringLiteral("UPDATE %1 SET BQ_FORMAT=1").arg(QLatin1String(table)));
    });
    steps.Add(247, [] {
        ApplySchemaStep(MainDb(), 247);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE CPT SET NCOPIES=''"));
        RecordDbVersion(247);
    });
    steps.AddSchemaStep(248);
    steps.Add(249, [] {
        upgradesteps249();
        RecordDbVersion(249);
    });
    AddTransactedStep(steps, 250, [] {
        upgradesteps250Variables({{u"UV", u"3,90", 0},
                                  {u"S1", u"S;0.04;6500;0.0165;17000;0.011;60000;0.00825", 0},
                                  {u"TII/32", u"90 UV", 1}});
    });
    AddTransactedStep(steps, 251, [] { upgradesteps250Variables({{u"MN", u"78", 0}}); });
}

} // namespace kvb
