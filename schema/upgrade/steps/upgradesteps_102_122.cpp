// Upgrade steps 102 to 122: currency marks of the switch-over, Perval requests, references on
// seven characters, second payment-detail counter.
#include "schema/upgrade/upgradesteps.h"

#include "core/amounts/amounts.h"
#include "core/records/maindb.h"
#include "platform/vb/conversions.h"
#include "schema/upgrade/upgradeerrors.h"
#include "schema/upgrade/upgradelog.h"
#include "schema/upgrade/upgradestepkit.h"
#include "schema/upgrade/upgradestructure.h"
#include "schema/upgrade/upgradeversion.h"

#include <QList>
#include <utility>

namespace kvb {

namespace {

using platform::db::dbOpenSnapshot;

// Lines before the switch-over get 1, the franc closings 2, the euro reopenings 3.
void upgradesteps102CurrencyMarks()
{
    const QString switchDate = PrefText(156);
    if (!AccountingYearIs(QStringLiteral("2002")) || switchDate.isEmpty())
        return;
    const QString notMarked = QStringLiteral(" AND (DEV<>? OR DEV=NULL)");
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=1 WHERE [DATE]<?") + notMarked, {platform::CDate(switchDate), 1});
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=2 WHERE (LIBELLE LIKE 'SOLDE CREDITEUR EN*' OR "
                                    "LIBELLE LIKE 'SOLDE DEBITEUR EN*')") + notMarked, {2});
    MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=3 WHERE (LIBELLE LIKE 'REPRISE SOLDE CREDITEUR EN EUR*' OR "
                                    "LIBELLE LIKE 'REPRISE SOLDE DEBITEUR EN EUR*')") + notMarked, {3});
}

// The first PERV row found gets the rate, or one is added; the table has no key to name it by.
void upgradesteps102PervalRate()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VARTAXE WHERE NOMVAR='PERV'"), platform::db::dbOpenDynaset);
    if (rs.Eof()) {
        rs.AddNew();
        rs.SetValue(u"NOMVAR", QStringLiteral("PERV"));
    } else {
        rs.Edit();
    }
    rs.SetValue(u"VALVAR", QStringLiteral("3"));
    rs.Update();
    rs.Close();
}

// A reference longer than seven characters is cut, and what it was is logged, before REF is rebuilt.
void upgradesteps102SevenCharacterRefs()
{
    for (const char* table : {"CPT", "TAXE", "BAIL", "BAILFERM"}) {
        const QString name = QLatin1String(table);
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM, REF FROM ") + name + QStringLiteral(" WHERE LEN(REF)>7"), dbOpenSnapshot);
        QList<std::pair<qint32, QString>> long_;
        for (; !rs.Eof(); rs.MoveNext())
            long_.append({platform::CLng(rs.Value(u"NUM")), platform::CStr(rs.Value(u"REF"))});
        for (const auto& [num, ref] : long_) {
            LogUpgradeError(118, name + QStringLiteral(" NUM ") + QString::number(num) + QStringLiteral(" : REF \"") + ref
                                     + QStringLiteral("\" coupée à 7 caractères"), 0, QString());
            MainDb().Execute(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET REF=? WHERE NUM=?"), {ref.left(7), num});
        }
    }
    ApplySchemaStep(MainDb(), 118, UpgradeErrors::Reported);
}

void upgradesteps102PervalAccount()
{
    const platform::Variant account =
        FirstValue(QStringLiteral("SELECT NUM FROM CPT WHERE NCPT='401110' AND LIB='PERVAL MIN'"), u"NUM"_qs);
    if (!account.isEmpty()) {
        for (int i = 1; i <= 9; ++i) {
            const QString number = QStringLiteral("40111") + QString::number(i);
            if (CountRows(QStringLiteral("FROM CPT WHERE NCPT=?"), {number}) == 0) {
                MainDb().Execute(QStringLiteral("UPDATE CPT SET NCPT=? WHERE NUM=?"), {number, account});
                break;
            }
        }
    }
    if (ParseMt(PrefText(258)) > 90)
        WritePrefs({{258, u"90"_qs}});
}

} // namespace

void AddUpgradeSteps102To122(UpgradeStepTable& steps)
{
    steps.AddSchemaStep(102);
    AddTransactedStep(steps, 103, [] {
        MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=2 WHERE NUMJRL=81"));
        MainDb().Execute(QStringLiteral("UPDATE ECR SET DEV=3 WHERE NUMJRL=82"));
    });
    AddPrefsStep(steps, 104, {{173, u"C:\\COMPTA"_qs}});
    AddPrefsStep(steps, 105, {{174, u"0"_qs}});
    AddPrefsStep(steps, 106, {});
    AddPrefsStep(steps, 107, {});
    AddPrefsStep(steps, 108, {{175, u"0"_qs}});
    AddPrefsStep(steps, 109, {});
    steps.AddSchemaStep(110);
    AddPrefsStep(steps, 111, {});
    AddPrefsStep(steps, 112, {{177, u"C:\\Mes documents"_qs}});
    AddTransactedStep(steps, 113, upgradesteps102CurrencyMarks);
    AddTransactedStep(steps, 114, [] { MainDb().Execute(QStringLiteral("UPDATE CPT SET OPP=''")); });
    AddPrefsStep(steps, 115, {{178, u"0"_qs}});
    AddSchemaPrefsStep(steps, 116, {}, UpgradeErrors::Reported);
    AddSchemaThenTransactedStep(steps, 117, upgradesteps102PervalRate);
    AddTransactedStep(steps, 118, upgradesteps102SevenCharacterRefs);
    AddPrefsStep(steps, 119, {{181, u"0"_qs}});
    AddTransactedStep(steps, 120, upgradesteps102PervalAccount);
    steps.Add(121, [] {
        ApplySchemaStep(MainDb(), 121);
        for (const char* sql : {"UPDATE CHEQUE SET NUMLCR=1", "UPDATE LCR SET NUMLCR=1", "UPDATE CPT SET DERNLC2=0"})
            ExecIgnored(MainDb(), QLatin1String(sql));
        RecordDbVersion(121);
    });
    AddTransactedStep(steps, 122, [] {
        MainDb().Execute(QStringLiteral("UPDATE CHEQUE SET NUMLCR=1 WHERE NUMLCR=NULL"));
        MainDb().Execute(QStringLiteral("UPDATE LCR SET NUMLCR=1 WHERE NUMLCR=NULL"));
    });
}

} // namespace kvb
