// Upgrade steps 170 to 190 (176, the chart of 2006, apart): inspection notes, EDI controls, the
// eight-character numbers of cash, fixed-asset, mortgage-registry and VAT accounts of 2006, the
// indexes of the entries and the check of fee notes carried into mortgage-registry accounts.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/records/books/generalaccount.h"
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "platform/os/paths/paths.h"
#include "platform/db/tabledefs/index.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/os/files/textfile.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "schema/upgrade/steps/hypocarryover.h"
#include "schema/upgrade/steps/landincomeadjustments.h"
#include "schema/upgrade/steps/yearcopies.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"
#include "schema/upgrade/chain/upgradeversion.h"

#include <QFile>
#include <utility>

namespace kvb {

namespace {

bool upgradesteps170From2006()
{
    return PrefText(2).right(4) >= QLatin1String("2006");
}

// Each mortgage-registry work row takes the account number of its entry.
void upgradesteps170RegistryAccounts()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT HYPOTMP.NUM AS ROWNUM, CPT.NCPT AS ACCOUNT FROM HYPOTMP, ECR, CPT "
                       "WHERE ECR.NUM=HYPOTMP.NUMECR AND ECR.NUMCPT=CPT.NUM"),
        platform::db::dbOpenSnapshot);
    QList<std::pair<platform::Variant, platform::Variant>> accounts;
    for (; !rs.Eof(); rs.MoveNext())
        accounts.append({rs.Value(u"ROWNUM"), rs.Value(u"ACCOUNT")});
    rs.Close();
    for (const auto& [num, account] : accounts)
        MainDb().Execute(QStringLiteral("UPDATE HYPOTMP SET NCPT=? WHERE NUM=?"), {account, num});
}

// The cash accounts (journals 70 to 79) outside 412 take the first free number of 4121, 4122, ...
void upgradesteps170CashAccounts()
{
    if (upgradesteps170From2006()) {
        platform::db::Recordset rs = MainDb().OpenRecordset(
            QStringLiteral("SELECT NUM, NCPT FROM CPT WHERE JL>='70' and JL<='79' ORDER BY JL"), platform::db::dbOpenSnapshot);
        QList<platform::Variant> cash;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!ValueText(rs.Value(u"NCPT")).startsWith(QLatin1String("412")))
                cash.append(rs.Value(u"NUM"));
        }
        rs.Close();
        for (const platform::Variant& num : cash) {
            qint64 candidate = 41210000;
            while (GeneralNumberTaken(QString::number(candidate)))
                candidate += 10000;
            MainDb().Execute(QStringLiteral("UPDATE CPT SET NCPT=? WHERE NUM=?"), {QString::number(candidate), num});
        }
    }
}

void upgradesteps170GeneralAccount(const QString& number, const QString& title)
{
    if (!GeneralNumberTaken(number))
        RenumCptGeneral(number, title, QString());
}

void upgradesteps170FixedAssets()
{
    WidenFields(MainDb(), QStringLiteral("IMMO"), QStringLiteral("NCPTIMMO@8/NCPTAMORT@8"), UpgradeErrors::Reported);
    if (upgradesteps170From2006()) {
        MainDb().Execute(QStringLiteral("UPDATE IMMO SET NCPTIMMO=NCPTIMMO & '00', NCPTAMORT=NCPTAMORT & '00'"));
        upgradesteps170GeneralAccount(QStringLiteral("67800000"), QStringLiteral("PERTES EXCEPTIONNELLES"));
        WritePrefs({{53, u"67800000"_qs}});
        upgradesteps170GeneralAccount(QStringLiteral("77800000"), QStringLiteral("PROFITS EXCEPTIONNELS"));
        WritePrefs({{54, u"77800000"_qs}});
    }
    if (AccountingYearIs(QStringLiteral("2006")) && OfficeRepairApplies(181, OfficeMatch::Contains))
        WritePrefs({{303, u"21/06/2006"_qs}});
}

// The program that posted the notes was older than 05/07/2006.
bool upgradesteps170OldProgram()
{
    // The note the update installer leaves in the program's folder, which is the office's data folder.
    const QString file = platform::MapPath(GetDataFolder() + QStringLiteral("LOG\\KVB_EXE.VER"));
    if (!QFile::exists(file))
        return false;
    try {
        const QStringList lines = platform::ReadTextLines(file);
        const QString first = lines.isEmpty() ? QString() : lines.first();
        return platform::IsDate(first)
               && platform::CDate(first).dateSerial() <= platform::CDate(QStringLiteral("05/07/2006")).dateSerial();
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace

QString HypoCarryOverNotes(bool oldProgram)
{
    QString list;
    platform::db::Recordset notes = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, HYPO FROM TAXE WHERE NUM IN (SELECT NUMJTX FROM LIGNES_TAXE WHERE CPT LIKE '44220000' "
                       "AND NUMFAC<>'' AND DATEKVB>=#06/25/2006#) ORDER BY NTAXE"),
        platform::db::dbOpenSnapshot);
    for (; !notes.Eof(); notes.MoveNext()) {
        const platform::Variant num = notes.Value(u"NUM");
        if (CountRows(QStringLiteral("FROM LIGNES_TAXE WHERE NUMJTX=? AND CPT='4422000Y'"), {num}) == 0)
            continue;
        const QString hypo = ValueText(notes.Value(u"HYPO")).trimmed();
        platform::db::Recordset lines = MainDb().OpenRecordset(
            QStringLiteral("SELECT CPT FROM LIGNES_TAXE WHERE NUMJTX=? AND CPT LIKE '4422*' AND NUMFAC<>''"),
            platform::db::dbOpenSnapshot, {num});
        for (; !lines.Eof(); lines.MoveNext()) {
            const QString account = ValueText(lines.Value(u"CPT"));
            if (CountRows(QStringLiteral("FROM LIGNES_TAXE WHERE NUMJTX=? AND CPT=? AND NUMFAC=''"), {num, account}) > 0)
                continue;
            if (account.right(hypo.length()) != hypo || oldProgram) {
                const QString item = QLatin1Char('\t') + QString::number(platform::CLng(num)) + QLatin1Char('\t');
                if (!list.contains(item))
                    list += item;
                break;
            }
        }
        lines.Close();
    }
    notes.Close();
    return list;
}

void AddUpgradeSteps170To190(UpgradeStepTable& steps)
{
    AddSchemaUpdatesStep(steps, 170, {u"UPDATE LOT SET CLOSUP=0"_qs});
    AddSchemaUpdatesStep(steps, 171, {u"UPDATE VIREMENTS SET PREVALID=0"_qs}, [] { WritePrefs({{255, u"1"_qs}}); });
    AddPrefsStep(steps, 172, {{256, u"50"_qs}});
    AddTransactedStep(steps, 173, MajAjustDeclRF);
    AddPrefsStep(steps, 174, {{251, u"TELEACTES_REQUI_=teleactes_requisition_\r\nTELEACTES_PUB_=teleactes_depot_"_qs}});
    steps.AddSchemaStep(175);
    AddPrefsStep(steps, 177, {{33, u"41/442/445/40112/706/708/709/678/778/654/////"_qs}});
    AddSchemaThenTransactedStep(steps, 178, upgradesteps170RegistryAccounts);
    AddSchemaThenTransactedStep(steps, 179, [] {
        upgradesteps170CashAccounts();
        WritePrefs({{160, u"1"_qs}, {22, u"1"_qs}, {55, u"1"_qs}, {145, u"1"_qs}});
    });
    AddTransactedStep(steps, 180, [] {
        MainDb().TableDefs()[QStringLiteral("REPORTTMP")].Indexes().Delete(QStringLiteral("NUMKVB"));
        WidenFields(MainDb(), QStringLiteral("REPORTTMP"), QStringLiteral("NCPT@8"), UpgradeErrors::Reported);
    });
    AddTransactedStep(steps, 181, upgradesteps170FixedAssets);
    AddTransactedStep(steps, 182, [] {
        if (upgradesteps170From2006())
            upgradesteps170GeneralAccount(QStringLiteral("47520000"), QStringLiteral("INCOMPATIBILITES"));
    });
    AddPrefsStep(steps, 183, {{304, QString()}});
    AddTransactedStep(steps, 184, [] {
        if (upgradesteps170From2006())
            MainDb().Execute(QStringLiteral("UPDATE LIGNES_TAXE SET CPT=LEFT(CPT,5) & '00' & RIGHT(CPT,1) "
                                            "WHERE CPT='445700' OR CPT='445701' OR CPT='44570X'"));
    });
    AddSchemaPrefsStep(steps, 185, {}, UpgradeErrors::Reported);
    steps.AddSchemaStep(186);
    AddPrefsStep(steps, 187, {});
    AddTransactedStep(steps, 188, [] {
        if (!upgradesteps170From2006())
            return;
        const bool oldProgram = upgradesteps170OldProgram();
        const QString list = HypoCarryOverNotes(oldProgram);
        if (!list.isEmpty())
            UpgradePrintTaxesReportHypo(list, oldProgram ? 1 : 0);
    });
    AddTransactedStep(steps, 189, [] {
        MainDb().Execute(QStringLiteral("UPDATE CPT SET BQ_BENEF=JFC_NOM WHERE (BQ_CPT<>'' OR PROP_MODE=2) AND BQ_BENEF=''"));
    });
    AddPrefsStep(steps, 190, {{305, u"50"_qs}, {306, u"0"_qs}});
}

} // namespace kvb
