// Upgrade steps 102 to 122: currency marks of the switch-over, Perval requests, references on
// seven characters, second payment-detail counter.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/upgrade/steps/currencymarks.h"
#include "schema/upgrade/steps/sideentries.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/log/upgradelog.h"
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

// The closed year 2001 from its copy under ANT\, the latest of December first; Nothing when none opens.
platform::db::Database upgradesteps102ClosedYear2001()
{
    for (QDate day(2001, 12, 31); day >= QDate(2001, 12, 1); day = day.addDays(-1)) {
        const QString path = GetDataFolder() + QStringLiteral("ANT\\KVB") + day.toString(u"dd-MM-yyyy") + QStringLiteral(".mdb");
        try {
            return platform::db::Database::Open(platform::MapPath(path));
        } catch (const platform::Error&) {
            // That day has no copy: the day before is tried.
        }
    }
    return {};
}

// The opening entry of the advance entry takes its pieces from the closed year's lines; a line
// that changed since keeps its piece, unless it is a receipt ("R*"), whose piece is emptied.
void upgradesteps102OpeningPieces()
{
    if (!MainDb().Name().toUpper().endsWith(u"KVB.MDB") || PrefText(150) != u"1")
        return;
    platform::db::Database closed = upgradesteps102ClosedYear2001();
    if (closed.isNothing())
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, NUMCPT, MT, LIBELLE FROM ECR WHERE NOECR=1"), dbOpenSnapshot);
    QList<std::pair<platform::Variant, QString>> pieces;
    for (; !rs.Eof(); rs.MoveNext()) {
        platform::db::Recordset before = closed.OpenRecordset(QStringLiteral("SELECT NUMCPT, MT, PIECE FROM ECR WHERE NUM=?"),
                                                              dbOpenSnapshot, {rs.Value(u"NUM")});
        if (!before.Eof() && NumberOrZero(before.Value(u"NUMCPT")) == NumberOrZero(rs.Value(u"NUMCPT"))
            && NumberOrZero(before.Value(u"MT")) == NumberOrZero(rs.Value(u"MT")))
            pieces.append({rs.Value(u"NUM"), ValueText(before.Value(u"PIECE"))});
        else if (ValueText(rs.Value(u"LIBELLE")).startsWith(u"R*"))
            pieces.append({rs.Value(u"NUM"), QString()});
    }
    UpgradeProgress progress;
    qint64 done = 0;
    for (const auto& [num, piece] : pieces) {
        progress.Show(done++, pieces.size());
        MainDb().Execute(QStringLiteral("UPDATE ECR SET PIECE=? WHERE NUM=?"), {piece, num});
    }
    closed.Close();
}

// The office's farm calls taken up again (ORI 2) replace the first ones (ORI 1) of the same code.
void upgradesteps102FarmCallsTakenUp()
{
    const QString accountingDate = PrefText(2);
    if (!OfficeRepairApplies(109, OfficeMatch::Equals) || !platform::IsDate(accountingDate)
        || !(platform::CDate(accountingDate).dateSerial() > platform::DateSerialOf(QDate(2002, 1, 1))))
        return;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT DISTINCT NUMBAIL, CODE FROM APPELSFERM WHERE ORI=1 AND EXISTS (SELECT NUM FROM APPELSFERM "
                       "AS AGAIN WHERE AGAIN.CODE=APPELSFERM.CODE AND AGAIN.NUMBAIL=APPELSFERM.NUMBAIL AND AGAIN.ORI=2)"),
        dbOpenSnapshot);
    QList<std::pair<platform::Variant, platform::Variant>> calls;
    for (; !rs.Eof(); rs.MoveNext())
        calls.append({rs.Value(u"NUMBAIL"), rs.Value(u"CODE")});
    for (const auto& [lease, code] : calls) {
        MainDb().Execute(QStringLiteral("DELETE * FROM APPELSFERM WHERE NUMBAIL=? AND CODE=? AND ORI=1"), {lease, code});
        MainDb().Execute(QStringLiteral("UPDATE APPELSFERM SET ORI=1 WHERE NUMBAIL=? AND CODE=? AND ORI=2"), {lease, code});
    }
}

// The office's farm leases are invoiced, in each of their invoicing months, on the day of their
// index date; their invoices carry a coupon.
void upgradesteps102FarmInvoicingDays()
{
    if (!OfficeRepairApplies(110, OfficeMatch::Contains))
        return;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, MOISFACT, DTINDEX FROM BAILFERM"), dbOpenSnapshot);
    QList<std::pair<qint32, QString>> days;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString index = FormatNum(rs.Value(u"DTINDEX"), QStringLiteral("DD/MM/YYYY"));
        QStringList list;
        if (!index.isEmpty()) {
            for (const QString& month : ValueText(rs.Value(u"MOISFACT")).split(QLatin1Char('/'))) {
                if (!month.trimmed().isEmpty())
                    list.append(index.left(2));
            }
        }
        days.append({platform::CLng(rs.Value(u"NUM")), list.join(QLatin1Char('/'))});
    }
    for (const auto& [num, list] : days)
        MainDb().Execute(QStringLiteral("UPDATE BAILFERM SET JOURSFACT=? WHERE NUM=?"), {list, num});
    WritePrefs({{176, u"1"_qs}});
}

// The office's entries 4704 to 4819 of 2002 are taken back whole from the side copy.
bool upgradesteps102TakeBackEntries()
{
    if (!OfficeRepairApplies(111, OfficeMatch::Equals) || !AccountingYearIs(QStringLiteral("2002")))
        return false;
    platform::db::Database side = OpenSideEntries();
    MainDb().Execute(QStringLiteral("DELETE * FROM ECR WHERE NOECR>=4704 AND NOECR<=4819"));
    platform::db::Recordset target = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM ECR WHERE NUM=0"), dbOpenDynaset);
    platform::db::Recordset lines = side.OpenRecordset(QStringLiteral("SELECT * FROM ECR"), dbOpenSnapshot);
    for (; !lines.Eof(); lines.MoveNext()) {
        target.AddNew();
        CopyEntryFields(target, lines, 0, false);
        target.Update();
    }
    lines.Close();
    target.Close();
    side.Close();
    return true;
}

bool upgradesteps102SwitchedOverIn2002()
{
    return AccountingYearIs(QStringLiteral("2002")) && !PrefText(156).isEmpty();
}

// The one office's marks of 2002: the balances taken over in euros also mark the closing balances
// in euros of that office.
void upgradesteps102OfficeCurrencyMarks()
{
    if (!OfficeRepairApplies(112, OfficeMatch::Equals) || !upgradesteps102SwitchedOverIn2002())
        return;
    MarkCurrencyByDate(false);
    MarkCurrencyByLabel(2, {u"SOLDE CREDITEUR EN FRANCS*"_qs, u"SOLDE DEBITEUR EN FRANCS*"_qs});
    if (CountRows(QStringLiteral("FROM ECR WHERE (LIBELLE LIKE 'REPRISE SOLDE CREDITEUR EN EUROS*' OR "
                                 "LIBELLE LIKE 'REPRISE SOLDE DEBITEUR EN EUROS*') AND (DEV<>3 OR DEV=NULL)"))
        > 0)
        MarkCurrencyByLabel(3, {u"SOLDE CREDITEUR EN EUROS*"_qs, u"SOLDE DEBITEUR EN EUROS*"_qs});
    MarkCurrencyByLabel(3, {u"REPRISE SOLDE PROPRIETAIRE EN EUROS*"_qs});
}

// Lines before the switch-over get 1, the franc closings 2, the euro reopenings 3.
void upgradesteps102CurrencyMarks()
{
    if (!upgradesteps102SwitchedOverIn2002())
        return;
    MarkCurrencyByDate(false);
    MarkCurrencyByLabel(2, {u"SOLDE CREDITEUR EN*"_qs, u"SOLDE DEBITEUR EN*"_qs});
    MarkCurrencyByLabel(3, {u"REPRISE SOLDE CREDITEUR EN EUR*"_qs, u"REPRISE SOLDE DEBITEUR EN EUR*"_qs});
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
            long_.append({platform::CLng(rs.Value(u"NUM")), ValueText(rs.Value(u"REF"))});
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
    AddTransactedStep(steps, 107, upgradesteps102OpeningPieces);
    AddPrefsStep(steps, 108, {{175, u"0"_qs}});
    AddTransactedStep(steps, 109, upgradesteps102FarmCallsTakenUp);
    AddSchemaThenTransactedStep(steps, 110, upgradesteps102FarmInvoicingDays);
    steps.Add(111, [] {
        bool taken = false;
        RunStepInTransaction(111, [&taken] { taken = upgradesteps102TakeBackEntries(); });
        // Deleted only once its lines are in.
        if (taken)
            KillSideEntries();
    });
    AddTransactedStep(steps, 112, [] {
        upgradesteps102OfficeCurrencyMarks();
        WritePrefs({{177, u"C:\\Mes documents"_qs}});
    });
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
