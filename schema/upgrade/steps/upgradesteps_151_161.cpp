// Upgrade steps 151 to 161: fee notes, rents and farm leases fields, party addresses, invoices
// without land tax, incoming rent transfers, co-owner accounts of 2004 and the adjustment lists of
// the land-income aid of 2005.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/text/strings/textitems.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/steps/yearcopies.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <utility>

namespace kvb {

namespace {

void upgradesteps151Prefs154()
{
    WritePrefs({{224, u"2"_qs},
                {225, u"2"_qs},
                {226, FormatNum(0.0, AmountFormat())},
                {227, u"FRAIS LETTRE RECOMMANDéE"_qs},
                {107, PrefText(106)}});
    MainDb().Execute(QStringLiteral("UPDATE CPT SET PROP_HONOCH=PROP_HONOLOYER WHERE CLASSE='4114'"));
}

// The co-owner accounts the current year lost, taken back from the last copy of 2004 with zero totals.
void upgradesteps151CoOwners()
{
    if (!AccountingYearIs(QStringLiteral("2005")))
        return;
    const QString copyPath = LatestYearCopyOf(2004);
    if (copyPath.isEmpty())
        return;
    platform::db::Database archive = platform::db::Database::Open(copyPath);
    platform::db::Recordset shares = MainDb().OpenRecordset(
        QStringLiteral("SELECT DISTINCT NUMCPT FROM INDIV WHERE NUMPROP IN (SELECT NUM FROM CPT) AND NUMCPT NOT IN (SELECT NUM FROM CPT)"),
        platform::db::dbOpenSnapshot);
    QList<platform::Variant> missing;
    for (; !shares.Eof(); shares.MoveNext())
        missing.append(shares.Value(u"NUMCPT"));
    shares.Close();
    for (const platform::Variant& num : missing) {
        platform::db::Recordset old =
            archive.OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), platform::db::dbOpenSnapshot, {num});
        if (!old.Eof())
            AddRowCopy(QStringLiteral("CPT"), old, true, [](platform::db::Recordset& row) {
                row.SetValue(u"DEBIT", 0.0);
                row.SetValue(u"CREDIT", 0.0);
                row.SetValue(u"NUMECRVERSE", 0);
            });
        old.Close();
    }
    archive.Close();
}

// The adjustment lists keep the lines of 2005 and later, their total made again.
void upgradesteps151AdjustmentLists()
{
    if (!AccountingYearIs(QStringLiteral("2005")))
        return;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM DECLRF"), platform::db::dbOpenDynaset);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString list = ValueText(rs.Value(u"LISTEAJUST"));
        QStringList kept;
        double total = 0;
        for (const QString& line : list.split(QLatin1Char('\r'))) {
            const QString date = GetNthItem(line, QStringLiteral("\t"), 1).left(10);
            if (!platform::IsDate(date) || date.right(4) < QLatin1String("2005"))
                continue;
            kept.append(line);
            total += ParseMt(GetNthItem(line, QStringLiteral("\t"), 3));
        }
        EditRec(rs);
        SetField(rs, QStringLiteral("LISTEAJUST"), kept.join(QLatin1Char('\r')));
        SetField(rs, QStringLiteral("TOTAJUST"), FormatNum(total, AmountFormat()));
        UpdateRec(rs, true);
    }
    rs.Close();
}

} // namespace

void AddUpgradeSteps151To161(UpgradeStepTable& steps)
{
    AddPrefsStep(steps, 151, {{223, QString()}});
    AddPrefsStep(steps, 152, {});
    AddPrefsStep(steps, 153, {});
    steps.Add(154, [] {
        ApplySchemaStep(MainDb(), 154);
        for (const char* sql : {"UPDATE TAXE SET NUMLF=0", "UPDATE REPORTTMP SET NUMLF=0", "UPDATE BAIL SET ILIBCAF=0",
                                "UPDATE BAIL SET HONOLOC=0", "UPDATE BAIL SET NINI=0", "UPDATE BAILFERM SET PRCJA=0"})
            ExecIgnored(MainDb(), QLatin1String(sql));
        RunStepInTransaction(154, upgradesteps151Prefs154);
    });
    steps.AddSchemaStep(155);
    AddTransactedStep(steps, 156, upgradesteps151CoOwners);
    AddSchemaUpdatesStep(steps, 157, {u"UPDATE RBQ SET RBQTRI=''"_qs, u"UPDATE LOT SET CLOSUP=0"_qs});
    AddTransactedStep(steps, 158, upgradesteps151AdjustmentLists);
    AddPrefsStep(steps, 159, {{228, u"0"_qs}, {229, u"0"_qs}});
    steps.AddSchemaStep(160);
    AddSchemaUpdatesStep(steps, 161, {u"UPDATE BAIL SET DTTACITE=DTENTREE"_qs});
}

} // namespace kvb
