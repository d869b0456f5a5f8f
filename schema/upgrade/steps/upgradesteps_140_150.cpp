// Upgrade steps 140 to 150: the form 2646, selections, reconciliation archives, the log of printed
// cheques, the DAS2, centralised balances and pieces on eight characters, the inspection tables.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/year/yearflags.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/rebuild/soldesrebuild.h"
#include "schema/upgrade/steps/conversionroutines.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"

#include <utility>

namespace kvb {

namespace {

void upgradesteps140Prefs()
{
    WritePrefs({{210, u"0"_qs}});
    const QString postcode = PrefText(12);
    if (postcode.startsWith(u"18") || postcode.startsWith(u"36") || postcode.startsWith(u"58"))
        WritePrefs({{211, u"1"_qs}});
    WritePrefs({{212, QString()}, {213, u"0"_qs}, {214, u"0"_qs}, {215, u"1"_qs}, {216, u"00"_qs}, {217, u"0"_qs}});
}

// The SIRET of DAS2 third parties kept as its digits alone.
void upgradesteps140SiretDigits()
{
    RunIgnored(QStringLiteral("SIRET des tiers DAS2"), [] {
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM, SIRET FROM TIERS WHERE D2=1"), platform::db::dbOpenSnapshot);
        QList<std::pair<platform::Variant, QString>> changed;
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString siret = ValueText(rs.Value(u"SIRET"));
            QString digits;
            for (const QChar c : siret) {
                if (c >= u'0' && c <= u'9')
                    digits.append(c);
            }
            if (digits != siret)
                changed.append({rs.Value(u"NUM"), digits});
        }
        rs.Close();
        for (const auto& [num, digits] : changed)
            MainDb().Execute(QStringLiteral("UPDATE TIERS SET SIRET=? WHERE NUM=?"), {digits, num});
    });
}

// A tariff variable added or rewritten, without date.
void upgradesteps140Variable(const QString& name, const QString& value)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VARTAXE WHERE NOMVAR=?"),
                                                        platform::db::dbOpenDynaset, {name});
    if (rs.Eof())
        AddNewRec(rs);
    else
        EditRec(rs);
    SetField(rs, QStringLiteral("NOMVAR"), name);
    SetField(rs, QStringLiteral("VALVAR"), value);
    SetField(rs, QStringLiteral("VALDATE"), QString());
    UpdateRec(rs, true);
    rs.Close();
}

// Every table with a field PIECE, in the database's order.
QStringList upgradesteps140PieceTables()
{
    QStringList tables;
    const platform::db::TableDefCollection defs = MainDb().TableDefs();
    for (int t = 0; t < defs.Count(); ++t) {
        const platform::db::TableDef table = defs[t];
        if (table.Name().startsWith(u"MSys", Qt::CaseInsensitive))
            continue;
        if (table.Fields().Contains(u"PIECE"))
            tables.append(table.Name());
    }
    return tables;
}

void upgradesteps140Pieces()
{
    if (EntryAllowed()) {
        SetRebuildSoldesPending(true);
        for (const QString& table : upgradesteps140PieceTables())
            WidenPiece8(table, QStringLiteral("PIECE"));
    }
    for (const char* field : {"DEBIT_CPT", "CREDIT_CPT", "DEBIT_JNL", "CREDIT_JNL"})
        ExecIgnored(MainDb(), QStringLiteral("UPDATE ECR SET ") + QLatin1String(field) + QStringLiteral("=0"));
    WritePrefs({{222, u"0"_qs}});
}

} // namespace

void AddUpgradeSteps140To150(UpgradeStepTable& steps)
{
    steps.Add(140, [] {
        WidenFields(MainDb(), QStringLiteral("CPT"), QStringLiteral("TITRE@40"), UpgradeErrors::Reported);
        ApplySchemaStep(MainDb(), 140);
        for (const char* sql : {"UPDATE TAXE SET REM=''", "UPDATE RBQ SET RBQTRI=''", "UPDATE MODELE SET PERIODICITE=0"})
            ExecIgnored(MainDb(), QLatin1String(sql));
        RunStepInTransaction(140, upgradesteps140Prefs);
    });
    steps.AddSchemaStep(141);
    AddSchemaUpdatesStep(steps, 142, {u"UPDATE TIERS SET IVENTIL=1"_qs, u"UPDATE TIERS SET ISTATJUR=1"_qs}, [] {
        upgradesteps140SiretDigits();
        WritePrefs({{218, PrefText(2)}, {219, u"0"_qs}});
    });
    AddSchemaUpdatesStep(steps, 143, {u"UPDATE LCRI SET NOECR=0"_qs});
    AddSchemaUpdatesStep(steps, 144, {u"UPDATE TIERS SET TRI=''"_qs});
    AddSchemaUpdatesStep(steps, 145, {u"UPDATE TAXE SET ITYPETVA=0"_qs, u"UPDATE PARTAR SET ITYPETAUX=0"_qs}, [] {
        upgradesteps140Variable(QStringLiteral("TVAR"), QStringLiteral(".085"));
        upgradesteps140Variable(QStringLiteral("TVAI"), QStringLiteral("0"));
    });
    AddPrefsStep(steps, 146, {{220, u"0"_qs}});
    AddPrefsStep(steps, 147, {{221, u"0"_qs}});
    steps.Add(148, [] {
        ApplySchemaStep(MainDb(), 148);
        RunStepInTransaction(148, upgradesteps140Pieces);
    });
    AddSchemaPrefsStep(steps, 149, {}, UpgradeErrors::Reported);
    steps.AddSchemaStep(150);
}

} // namespace kvb
