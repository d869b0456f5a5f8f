// Upgrade steps 46 to 53: the lease-duty reform of small rents and its follow-ups, charge codes,
// rent parameters put back in place, indexes on the accounts.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/leases/leaseperiods.h"
#include "core/records/year/maindb.h"
#include "platform/vb/variant/conversions.h"
#include "schema/diagnostic/filediagnostic.h"
#include "schema/upgrade/steps/sideentries.h"
#include "schema/upgrade/steps/upgraderents.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/log/upgradelog.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"

#include <QList>
#include <cmath>
#include <utility>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::dbOpenSnapshot;

struct DutyCall {
    qint32 call;
    qint32 lease;
    QString lib;
    double mt;
    int months;
    double monthlyRent;
};

// The January duty call lines with what their lease's monthly rent is; a lease whose period
// gives no months cannot have one and is logged and passed over.
QList<DutyCall> upgradesteps046DutyCalls()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT APPELS.NUM AS ANUM, BAIL.NUM AS BNUM, APPELS.LIB AS ALIB, APPELS.MT AS AMT, PERIODICITE, "
                       "LOYER, LOYERANT, DTINDEX, NOBAIL FROM APPELS, BAIL WHERE APPELS.NUMBAIL=BAIL.NUM AND CODE='DB01' "
                       "ORDER BY NOBAIL"),
        dbOpenSnapshot);
    QList<DutyCall> calls;
    for (; !rs.Eof(); rs.MoveNext()) {
        const int months = LeaseMonthsOrLog(46, qint32(NumberOrZero(rs.Value(u"PERIODICITE"))), ValueText(rs.Value(u"NOBAIL")));
        if (months == 0)
            continue;
        const Variant index = rs.Value(u"DTINDEX");
        const double before = NumberOrZero(rs.Value(u"LOYERANT"));
        const bool indexedInJanuary2000 =
            platform::IsDate(index) && FormatNum(index, QStringLiteral("MM/YYYY")) == u"01/2000" && before > 0;
        const double rent = indexedInJanuary2000 ? before : NumberOrZero(rs.Value(u"LOYER"));
        calls.append({platform::CLng(rs.Value(u"ANUM")), platform::CLng(rs.Value(u"BNUM")),
                      ValueText(rs.Value(u"ALIB")), NumberOrZero(rs.Value(u"AMT")), months,
                      RoundMtFormat(rent / months, 0)});
    }
    return calls;
}

// Small rents no longer bear the lease duty: January's duty is refunded by a new call line and
// the lease and its first lot take duty kind 2.
void upgradesteps046Crdb()
{
    const double threshold = MonthlyDutyThreshold();
    const QList<DutyCall> calls = upgradesteps046DutyCalls();
    UpgradeProgress progress(QStringLiteral("Mise à jour LOYERS : CRDB"), !calls.isEmpty());
    qint64 done = 0;
    for (const DutyCall& call : calls) {
        progress.Show(done++, calls.size());
        if (!(threshold > call.monthlyRent) || std::abs(call.mt) < 0.01)
            continue;
        const qint64 ownerLines = CountRows(QStringLiteral("FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='4111' AND NUMLF=?"),
                                            {call.call});
        if (ownerLines == 0) {
            MainDb().Execute(QStringLiteral("DELETE * FROM APPELS WHERE NUM=?"), {call.call});
        } else {
            const double paid = RoundMtFormat(NumberOrZero(FirstValue(
                QStringLiteral("SELECT SUM(MT) AS TOT FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='4111' AND NUMLF=?"),
                QStringLiteral("TOT"), {call.call})), 0);
            MainDb().Execute(QStringLiteral("UPDATE APPELS SET MT=? WHERE NUM=?"), {paid, call.call});
            AppendCallLine(call.lease, QStringLiteral("REMB. ") + call.lib,
                           QStringLiteral("DB") + FormatNum(call.months + 1, QStringLiteral("00")), -paid);
        }
        // The rent total is the one before the lot's duty changes.
        const double rentTotal = UpgradeLeaseRentTotal(call.lease);
        UpdateFirstLotOfLease(call.lease, QStringLiteral("TYPEDB=2"), {});
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET TYPEDB=2, TOTNORMAL=?, TOTECH=? WHERE NUM=?"),
                         {rentTotal, LeaseTotalDue(call.lease), call.lease});
    }
}

void upgradesteps046ChargeCodes()
{
    MainDb().Execute(QStringLiteral("INSERT INTO CODECH (CODE, LIB) VALUES ('CP.SYN', 'Facture syndic')"));
    MainDb().Execute(QStringLiteral("INSERT INTO CODECH (CODE, LIB) VALUES ('CP.COP', ?)"),
                     {QStringLiteral("Charges de co-propriété")});
}

// The rent and fee parameters an earlier version stored one place off.
void upgradesteps046RestoreParameters()
{
    if (!platform::IsDate(PrefText(95)))
        return;
    WritePrefs({{94, QString()}, {95, u"0"_qs}, {96, u"01/01/1999"_qs}, {97, u"706430"_qs}, {98, u"F*5"_qs},
                {99, u"1"_qs}, {100, u"0"_qs}, {101, u"12000"_qs}, {102, u"Dr. Bail"_qs}, {103, u"Taxe Add."_qs},
                {104, u"0"_qs}});
}

void upgradesteps046Year2000Duty()
{
    if (!AccountingYearIs(QStringLiteral("2000")))
        return;
    MainDb().Execute(QStringLiteral(
        "DELETE * FROM APPELS WHERE NUM>0 AND CODE='T02' AND NUMBAIL IN (SELECT NUM FROM BAIL) AND NOT EXISTS "
        "(SELECT ECR.NUM FROM ECR, BAIL WHERE BAIL.NUM=APPELS.NUMBAIL AND ECR.NUMLF=APPELS.NUM AND ECR.NUMCPT=BAIL.NUMLOC)"));
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET DB=0 WHERE TYPEDB=2"));
}

// The office's whole-unit amounts: entry and fee lines rounded to units, then the diagnostic's
// correction puts the totals back in step; the office's name is then written as it should read.
void upgradesteps046WholeUnits()
{
    if (!OfficeRepairApplies(50, OfficeMatch::Contains))
        return;
    ExecIgnored(MainDb(), QStringLiteral("CREATE INDEX TYPE ON CPT(TYPE)"));
    ExecIgnored(MainDb(), QStringLiteral("CREATE INDEX JL ON CPT(JL)"));
    for (const char* table : {"ECR", "LIGNES_TAXE"}) {
        const QString name = QLatin1String(table);
        platform::db::Recordset rs =
            MainDb().OpenRecordset(QStringLiteral("SELECT NUM, MT FROM ") + name, dbOpenSnapshot);
        QList<std::pair<qint32, double>> amounts;
        for (; !rs.Eof(); rs.MoveNext()) {
            const double mt = NumberOrZero(rs.Value(u"MT"));
            const double whole = ParseMt(FormatNum(mt, QStringLiteral("###############")));
            if (whole != mt)
                amounts.append({platform::CLng(rs.Value(u"NUM")), whole});
        }
        for (const auto& [num, whole] : amounts)
            MainDb().Execute(QStringLiteral("UPDATE ") + name + QStringLiteral(" SET MT=? WHERE NUM=?"), {whole, num});
    }
    DiagnosticFichiers(true);
    const QString office = OfficeRepairText(50, 0);
    if (!office.isEmpty())
        WritePrefs({{1, office}});
}

// The office's tenant receipts of 2000 that the side copy holds otherwise are posted again.
void upgradesteps046RepostReceipts()
{
    if (!OfficeRepairApplies(52, OfficeMatch::Equals) || !AccountingYearIs(QStringLiteral("2000")))
        return;
    RepostFromSideEntries([](platform::db::Database side, const platform::db::Recordset& line) {
        platform::db::Recordset copy = side.OpenRecordset(QStringLiteral("SELECT MT FROM ECR WHERE NUM=? ORDER BY NUM"),
                                                          dbOpenSnapshot, {line.Value(u"NUM")});
        return !copy.Eof() && std::abs(NumberOrZero(copy.Value(u"MT")) - NumberOrZero(line.Value(u"MT"))) >= 0.01;
    });
}

// The lots that lines coded "DB" name, and the lease of each lot's first lease row, bear the
// duty of 1999 at 2.5 of kind 0.
void upgradesteps046Year1999LotDuties()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT DISTINCT LOT.NUM AS LNUM FROM LOT, ECR WHERE LOT.NUM=ECR.NUMLF AND LEFT(ECR.CODELF,2)='DB'"),
        dbOpenSnapshot);
    QList<qint32> lots;
    for (; !rs.Eof(); rs.MoveNext())
        lots.append(platform::CLng(rs.Value(u"LNUM")));
    rs.Close();
    for (const qint32 lot : lots) {
        MainDb().Execute(QStringLiteral("UPDATE LOT SET TYPEDB=0, DB=2.5 WHERE NUM=?"), {lot});
        const Variant lease = FirstValue(QStringLiteral("SELECT NUMBAIL FROM BAIL_LOT WHERE NUMLOT=? ORDER BY NUM"),
                                         QStringLiteral("NUMBAIL"), {lot});
        if (!lease.isEmpty())
            MainDb().Execute(QStringLiteral("UPDATE BAIL SET TYPEDB=0, DB=2.5 WHERE NUM=?"), {lease});
    }
}

void upgradesteps046Year1999Duty()
{
    upgradesteps046RepostReceipts();
    KillSideEntries();
    if (AccountingYearIs(QStringLiteral("1999"))) {
        upgradesteps046Year1999LotDuties();
        WritePrefs({{76, u"12000"_qs}});
    }
    MainDb().Execute(QStringLiteral("INSERT INTO CODECH (CODE, LIB) VALUES ('CP.RLO', ?)"),
                     {QStringLiteral("Rembours. solde charges locataire").left(30)});
}

} // namespace

void AddUpgradeSteps046To053(UpgradeStepTable& steps)
{
    AddTransactedStep(steps, 46, upgradesteps046Crdb);
    AddTransactedStep(steps, 47, upgradesteps046ChargeCodes);
    AddTransactedStep(steps, 48, upgradesteps046RestoreParameters);
    AddTransactedStep(steps, 49, upgradesteps046Year2000Duty);
    AddSchemaThenTransactedStep(steps, 50, upgradesteps046WholeUnits);
    steps.AddSchemaStep(51);
    AddSchemaThenTransactedStep(steps, 52, upgradesteps046Year1999Duty);
    steps.AddSchemaStep(53);
}

} // namespace kvb
