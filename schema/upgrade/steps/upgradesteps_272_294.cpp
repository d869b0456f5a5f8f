// Upgrade steps 272 to 294: follow-up of dormant accounts, kind of office, REAL parcels, type of
// the bank account, annual-declaration parameters, VAT at 20 %, SEPA fields.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/declarations/ficcsntext.h"
#include "core/records/year/maindb.h"
#include "core/ini/inikeys.h"
#include "core/records/recordset/records.h"
#include "core/settings/globalsettings.h"
#include "core/settings/programini.h"
#include "core/text/strings/textreplace.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "schema/repair/services/migrated4119.h"
#include "schema/upgrade/steps/conversionroutines.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QDate>
#include <QList>
#include <utility>

namespace kvb {

namespace {

using platform::db::dbOpenDynaset;
using platform::db::dbOpenSnapshot;

// The kind of the bank account an address line ended with (" - CAV", "- DCN"…) moves to its own
// field; the tests run one after the other on the line as each leaves it.
void upgradesteps278BankAccountTypes()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM, ADR1 FROM INTERV"), dbOpenSnapshot);
    QList<std::pair<platform::Variant, std::pair<QString, QString>>> changed;
    for (; !rs.Eof(); rs.MoveNext()) {
        QString address = ValueText(rs.Value(u"ADR1"));
        QString type;
        for (const char* kind : {"CAV", "DCN"}) {
            for (const QString& suffix : {QStringLiteral(" - "), QStringLiteral("- ")}) {
                if (address.endsWith(suffix + QLatin1String(kind))) {
                    address.chop(suffix.size() + 3);
                    type = QLatin1String(kind);
                }
            }
        }
        if (!type.isEmpty())
            changed.append({rs.Value(u"NUM"), {address, type}});
    }
    rs.Close();
    for (const auto& [num, values] : changed)
        MainDb().Execute(QStringLiteral("UPDATE INTERV SET ADR1=?, BQ_TYPEIBAN=? WHERE NUM=?"),
                         {values.first, values.second, num});
}

// A chamber or regional council says so in its name (in capitals, as written).
void upgradesteps273KindOfOffice()
{
    WritePrefs({{365, PrefText(1).contains(QLatin1String("CHAMBRE")) ? u"1"_qs : u"0"_qs}});
    LoadGlobalSettings();
    // The company form answered on the CSN form; an office that answered neither keeps its value.
    if (platform::Val(GetFicCsnText(QStringLiteral("L22"))) == 1)
        WritePrefs({{366, u"SELARL"_qs}});
    if (platform::Val(GetFicCsnText(QStringLiteral("L23"))) == 1)
        WritePrefs({{366, u"SELCA"_qs}});
}

// The VAT rate of 20 % from 1 January 2014: the row of that date is written, or added.
void upgradesteps287Vat2014()
{
    const QDate from(2014, 1, 1);
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT * FROM VARTAXE WHERE NOMVAR='TVA' AND VALDATE=?"), dbOpenDynaset, {from});
    if (rs.Eof())
        AddNewRec(rs);
    else
        EditRec(rs);
    SetField(rs, QStringLiteral("NOMVAR"), QStringLiteral("TVA"));
    SetField(rs, QStringLiteral("VALVAR"), QStringLiteral(".20"));
    SetField(rs, QStringLiteral("VALDATE"), from);
    UpdateRec(rs, true);
    rs.Close();
}

// The annual declaration is sent electronically, unless the office neither subscribes to
// CDCNet-EDI nor signs the declaration on this workstation.
void upgradesteps289ElectronicDeclaration()
{
    WritePrefs({{376, u"1"_qs}});
    if (platform::Val(PrefText(241)) == 0
        && platform::Val(ReadIniKey(QStringLiteral("PARAM"), QStringLiteral("DAP_SIGNATURE"), QStringLiteral("0"),
                                    ProgramIniPath()))
               == 0)
        WritePrefs({{376, u"0"_qs}});
}

// In 2013 the sales headings of the fee statistics take the new roots of the deed fees; the
// order keeps a root changed once from being changed again.
void upgradesteps290FeeRoots()
{
    WritePrefs({{376, u"1"_qs}});
    if (!AccountingYearIs(QStringLiteral("2013"))
        || CountRows(QStringLiteral("FROM STAT WHERE TYPE=2 AND NATURE LIKE '*VENTES*' AND RACINES='706200'")) == 0)
        return;
    for (const auto& [from, to] : {std::pair{"706202", "706204"}, std::pair{"706201", "706202"},
                                   std::pair{"706200", "706201"}, std::pair{"70626", "706205"}}) {
        const QString old = QLatin1String(from);
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM, RACINES FROM STAT WHERE TYPE=2 AND RACINES LIKE ?"), dbOpenSnapshot,
            {QStringLiteral("*") + old + QStringLiteral("*")});
        QList<std::pair<platform::Variant, QString>> roots;
        for (; !rs.Eof(); rs.MoveNext())
            roots.append({rs.Value(u"NUM"), ReplaceText(ValueText(rs.Value(u"RACINES")), old, QLatin1String(to))});
        rs.Close();
        for (const auto& [num, value] : roots)
            MainDb().Execute(QStringLiteral("UPDATE STAT SET RACINES=? WHERE NUM=?"), {value, num});
    }
}

} // namespace

void AddUpgradeSteps272To294(UpgradeStepTable& steps)
{
    // The dormant-account follow-up's structure, brought four times as the versions went.
    for (const qint32 version : {272, 276, 279, 280})
        steps.Add(version, [version] {
            CreateVoreliStructure();
            RecordDbVersion(version);
        });
    AddTransactedStep(steps, 273, upgradesteps273KindOfOffice);
    steps.AddSchemaStep(275);
    steps.AddSchemaStep(277);
    AddSchemaThenTransactedStep(steps, 278, upgradesteps278BankAccountTypes);
    AddSchemaPrefsStep(steps, 281, {}, UpgradeErrors::Reported);
    AddTransactedStep(steps, 282, RecalcDernMvt);
    // The CDC references of migrated client accounts, recovered twice as the office's program did.
    for (const qint32 version : {283, 284})
        AddTransactedStep(steps, version, [] { FixMigrated4119(1, true); });
    AddPrefsStep(steps, 285, {{373, u"2012"_qs}});
    AddPrefsStep(steps, 286, {{374, u"15"_qs}});
    AddTransactedStep(steps, 287, upgradesteps287Vat2014);
    steps.AddSchemaStep(288);
    steps.Add(289, [] {
        upgradesteps289ElectronicDeclaration();
        RecordDbVersion(289);
    });
    AddTransactedStep(steps, 290, upgradesteps290FeeRoots);
    steps.AddSchemaStep(291);
    steps.AddSchemaStep(292);
    AddSchemaUpdatesStep(steps, 293, {u"UPDATE CPT SET LOC_MANDATSEPA_ID=''"_qs});
    steps.AddSchemaStep(294);
}

} // namespace kvb
