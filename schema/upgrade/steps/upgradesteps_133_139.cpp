// Upgrade steps 133 to 139: rent parameters of 2004, the account of the tax on capital gains, rent
// calls and letters of 2004 cleared, and repairs of named offices.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/leases/leaserevision.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "schema/upgrade/steps/conversionroutines.h"
#include "schema/upgrade/steps/currencymarks.h"
#include "schema/upgrade/chain/upgradestepkit.h"

namespace kvb {

namespace {

void upgradesteps133CapitalGainsAccount()
{
    if (AccountingYearIs(QStringLiteral("2004"))
        && CountRows(QStringLiteral("FROM CPT WHERE NCPT='442299' AND CLASSE=''")) == 0) {
        platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM CPT WHERE NUM=0"), platform::db::dbOpenDynaset);
        AddNewRec(rs);
        SetField(rs, QStringLiteral("NCPT"), QStringLiteral("442299"));
        SetField(rs, QStringLiteral("LIB"), QStringLiteral("IMPOTS SUR PLUS-VALUES IMMOBILIERES"));
        SetField(rs, QStringLiteral("CLASSE"), QString());
        SetField(rs, QStringLiteral("TYPE"), 0);
        UpdateRec(rs, true);
        rs.Close();
        WritePrefs({{209, u"442299"_qs}});
    }
    if (AccountingYearIs(QStringLiteral("2003")) || AccountingYearIs(QStringLiteral("2004")))
        WritePrefs({{75, u"2.5"_qs}, {101, u"1830"_qs}});
}

bool upgradesteps133SwitchedOverIn2004(qint32 step, OfficeMatch match)
{
    return OfficeRepairApplies(step, match) && AccountingYearIs(QStringLiteral("2004")) && !PrefText(156).isEmpty();
}

} // namespace

void AddUpgradeSteps133To139(UpgradeStepTable& steps)
{
    AddTransactedStep(steps, 133, upgradesteps133CapitalGainsAccount);
    AddTransactedStep(steps, 134, [] {
        WritePrefs({{76, u"99999"_qs}});
        if (OfficeRepairApplies(134, OfficeMatch::BeginsWith) && AccountingYearIs(QStringLiteral("2004")))
            ImportNumEcrVerse();
    });
    AddTransactedStep(steps, 135, [] {
        WritePrefs({{76, u"99999"_qs}});
        if (!AccountingYearIs(QStringLiteral("2004")))
            return;
        MainDb().Execute(QStringLiteral("DELETE * FROM APPELS WHERE CODE LIKE 'DB*' AND LIB LIKE '*04'"));
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTLETTRE=NULL WHERE YEAR(DTLETTRE)=2004"));
    });
    AddTransactedStep(steps, 136, [] { MainDb().Execute(QStringLiteral("DELETE * FROM CPT WHERE NUM=0")); });
    AddTransactedStep(steps, 137, [] {
        if (upgradesteps133SwitchedOverIn2004(137, OfficeMatch::Equals))
            SetDevEcr();
    });
    AddTransactedStep(steps, 138, [] {
        if (upgradesteps133SwitchedOverIn2004(138, OfficeMatch::Equals))
            MajDateNextIndexAll();
    });
    AddTransactedStep(steps, 139, [] {
        if (OfficeRepairApplies(139, OfficeMatch::BeginsWith) && AccountingYearIs(QStringLiteral("2004")))
            WritePrefs({{5, u"7259"_qs}});
    });
}

} // namespace kvb
