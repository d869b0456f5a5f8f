// Upgrade steps 86 to 101: categories of third parties, charge statements, deferred invoices,
// reconciliation labels, the farm-invoice amounts left in francs.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/tariff/tariffvariables.h"
#include "core/settings/officearea.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QList>
#include <cmath>
#include <utility>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::dbOpenSnapshot;

void upgradesteps086Categories()
{
    MainDb().Execute(QStringLiteral("INSERT INTO CATTIERS (LIB) VALUES ('Fournisseur')"));
    MainDb().Execute(QStringLiteral("INSERT INTO CATTIERS (LIB) VALUES (?)"), {QStringLiteral("Agence immobilière")});
    MainDb().Execute(QStringLiteral("UPDATE TIERS SET NUMCAT=0"));
}

// A reconciliation reference names its account; the account's label follows it after a blank.
void upgradesteps086ReferenceLabels()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, CPT FROM RBQ"), dbOpenSnapshot);
    QList<std::pair<qint32, QString>> labels;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString reference = ValueText(rs.Value(u"CPT"));
        if (reference.contains(QLatin1Char(' ')))
            continue;
        const bool general = !reference.contains(QLatin1Char('-'));
        const Variant lib = general
            ? FirstValue(QStringLiteral("SELECT LIB FROM CPT WHERE NCPT=? AND CLASSE=''"), u"LIB"_qs, {reference.left(6)})
            : FirstValue(QStringLiteral("SELECT LIB FROM CPT WHERE NCPT=? AND CLASSE=?"), u"LIB"_qs,
                         {reference.mid(5, 6), reference.left(4)});
        if (!lib.isEmpty())
            labels.append({platform::CLng(rs.Value(u"NUM")), reference + QLatin1Char(' ') + ValueText(lib)});
    }
    for (const auto& [num, label] : labels)
        MainDb().Execute(QStringLiteral("UPDATE RBQ SET CPT=? WHERE NUM=?"), {label, num});
}

void upgradesteps086RentAccounts()
{
    if (OfficeRepairApplies(93, OfficeMatch::Contains))
        return;
    MainDb().Execute(QStringLiteral("UPDATE CPT SET PROP_MODE=1 WHERE CLASSE='4111' OR CLASSE='4113'"));
    MainDb().Execute(QStringLiteral("UPDATE CPT SET LOC_DELAI=0 WHERE CLASSE='4111' OR CLASSE='4113'"));
}

struct FrancRow {
    qint32 num;
    qint32 lease;
    QString period;
    QString code;
    double mt;
};

// Farm-invoice VAT and duty lines of the franc years that still hold francs become euros, with
// their call line when exactly one matches.
void upgradesteps086FrancAmounts()
{
    // The upgrade runs before the opening loads the office settings: this year's switch-over date
    // is taken from its own parameters (the chain gave its postcode), not from the year opened before.
    SetEuroSwitchDate(PrefText(156));
    if (!IsSwitchedToEuro())
        return;
    const double rate = 6.55957;
    const QString switchMonth = FormatNum(platform::CDate(PrefText(156)), QStringLiteral("YYYYMM"));
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, NUMBAIL, PERIODE, CODE, MT FROM FACTFERM WHERE CODE='TVA' OR CODE='DB' AND PERIODE<?"),
        dbOpenSnapshot, {switchMonth});
    QList<FrancRow> rows;
    for (; !rs.Eof(); rs.MoveNext())
        rows.append({platform::CLng(rs.Value(u"NUM")), qint32(NumberOrZero(rs.Value(u"NUMBAIL"))), ValueText(rs.Value(u"PERIODE")),
                     ValueText(rs.Value(u"CODE")), NumberOrZero(rs.Value(u"MT"))});
    for (const FrancRow& row : rows) {
        const double base = NumberOrZero(FirstValue(
            QStringLiteral("SELECT SUM(MT) AS TOT FROM FACTFERM WHERE NUMBAIL=? AND PERIODE=? AND CODE='F'"), u"TOT"_qs,
            {row.lease, row.period}));
        const QString month = row.period.right(2) + QLatin1Char('/') + row.period.left(4);
        const double expected = RoundMtFormat(
            row.code == u"TVA" ? base * ParseMt(ResolveTariffVariable(QStringLiteral("TVA"), QStringLiteral("01/") + month))
                               : base * 2.5 / 100, 0);
        if (!(std::abs(row.mt - expected) > 5))
            continue;
        const QString callCode = row.code + month;
        if (CountRows(QStringLiteral("FROM APPELSFERM WHERE NUMBAIL=? AND CODE=? AND ORI=1"), {row.lease, callCode}) == 1)
            MainDb().Execute(QStringLiteral("UPDATE APPELSFERM SET MT=? WHERE NUMBAIL=? AND CODE=? AND ORI=1"),
                             {RoundMtFormat(NumberOrZero(FirstValue(
                                  QStringLiteral("SELECT MT FROM APPELSFERM WHERE NUMBAIL=? AND CODE=? AND ORI=1"), u"MT"_qs,
                                  {row.lease, callCode})) / rate, 0),
                              row.lease, callCode});
        MainDb().Execute(QStringLiteral("UPDATE FACTFERM SET MT=? WHERE NUM=?"), {RoundMtFormat(row.mt / rate, 0), row.num});
    }
}

} // namespace

void AddUpgradeSteps086To101(UpgradeStepTable& steps)
{
    steps.Add(86, [] {
        // The lease fields alone ignore errors; the rest ends the step at its first failure, so a
        // database that already has the categories does not list them twice.
        ApplySchemaStepOn(MainDb(), 86, {u"BAIL"_qs}, UpgradeErrors::Ignored);
        RunStepInTransaction(86, [] {
            ApplySchemaStepOn(MainDb(), 86, {u"CATTIERS"_qs, u"TIERS"_qs, u"CPT"_qs, u"CH_BAIL2"_qs, u"FACTDIF"_qs},
                              UpgradeErrors::Reported);
            upgradesteps086Categories();
        });
    });
    AddSchemaPrefsStep(steps, 87, {}, UpgradeErrors::Reported);
    AddSchemaPrefsStep(steps, 88, {}, UpgradeErrors::Reported);
    AddTransactedStep(steps, 89, [] {
        MainDb().Execute(QStringLiteral("INSERT INTO CATCPT (LIB) VALUES (?)"), {QStringLiteral("Collectivité")});
        WritePrefs({{168, u"0"_qs}});
    });
    AddPrefsStep(steps, 90, {{169, QString()}, {170, QString()}});
    AddPrefsStep(steps, 91, {{171, u"0"_qs}, {172, u"1"_qs}});
    AddTransactedStep(steps, 92, upgradesteps086ReferenceLabels);
    AddTransactedStep(steps, 93, upgradesteps086RentAccounts);
    AddPrefsStep(steps, 94, {});
    steps.Add(95, [] {
        ApplySchemaStep(MainDb(), 95);
        ExecIgnored(MainDb(), QStringLiteral("DELETE * FROM FUSION"));
        RecordDbVersion(95);
    });
    steps.AddSchemaStep(96);
    steps.Add(97, [] {
        ApplySchemaStep(MainDb(), 97);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE BAILFERM SET TYPEBAIL=0"));
        RecordDbVersion(97);
    });
    AddSchemaPrefsStep(steps, 98, {}, UpgradeErrors::Reported);
    steps.AddSchemaStep(99);
    AddTransactedStep(steps, 100, upgradesteps086FrancAmounts);
    AddSchemaPrefsStep(steps, 101, {{179, QString()}, {180, QString()}});
}

} // namespace kvb
