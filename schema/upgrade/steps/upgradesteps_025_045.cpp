// Upgrade steps 25 to 45: reminders, indexation and insurance of leases, their totals due, the
// transfers and charge codes, the management-fee parameters.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/leases/duecodes.h"
#include "core/records/year/maindb.h"
#include "platform/db/tabledefs/tabledef.h"
#include "platform/vb/variant/conversions.h"
#include "schema/catalogue/newdatabase.h"
#include "schema/upgrade/steps/leasecalldates.h"
#include "schema/upgrade/steps/upgraderents.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/chain/upgradeservices.h"
#include "schema/upgrade/chain/upgradestepkit.h"
#include "schema/upgrade/chain/upgradestructure.h"

#include <QList>
#include <utility>

namespace kvb {

namespace {

using platform::Variant;
using platform::db::dbOpenSnapshot;

// Empty labels of carried-forward lines of accounts 435 and 645 get "REPORT DU " and their date.
void upgradesteps025ReportLabels()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.NUM AS ENUM, ECR.[DATE] AS EDATE, LIBELLE FROM CPT,ECR WHERE ECR.NUMCPT=CPT.NUM "
                       "AND (LEFT(NCPT,3)='435' OR LEFT(NCPT,3)='645') AND CLASSE=''"),
        dbOpenSnapshot);
    // Labels are prepared while reading and written afterwards, so ECR is not updated under the
    // open query. An entry of 31/12/1998 gets "REPORT DU 31/12/1998".
    QList<std::pair<qint32, QString>> labels;
    for (; !rs.Eof(); rs.MoveNext()) {
        if (ValueText(rs.Value(u"LIBELLE")).trimmed().isEmpty())
            labels.append({platform::CLng(rs.Value(u"ENUM")),
                           QStringLiteral("REPORT DU ") + FormatNum(rs.Value(u"EDATE"), QStringLiteral("DD/MM/YYYY"))});
    }
    for (const auto& [num, label] : labels)
        MainDb().Execute(QStringLiteral("UPDATE ECR SET LIBELLE=? WHERE NUM=?"), {label, num});
    // The table changes of step 26 come after the labels, inside this function, which is why the
    // step is registered without a schema part.
    ApplySchemaStep(MainDb(), 26, UpgradeErrors::Reported);
    WritePrefs({{85, u"0"_qs}});
}

// Tenant lines pointing at a lease's lot row instead of the lot are pointed at the lot.
void upgradesteps025RelinkTenantLines()
{
    // The join reads NUMLF as the number of a BAIL_LOT row: a line holding 12, where row 12 has
    // NUMLOT 7, ends up holding 7.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT ECR.NUM AS ENUM, CODELF, BAIL_LOT.NUMLOT AS LOTNUM FROM ECR, CPT, BAIL_LOT "
                       "WHERE ECR.NUMCPT=CPT.NUM AND BAIL_LOT.NUM=ECR.NUMLF AND LEFT(PIECE,1)<>'F' AND CLASSE='4112' "
                       "AND NUMLF>0 AND ECR.NUM>37005 ORDER BY ECR.NOECR,ECR.NUM"),
        dbOpenSnapshot);
    // Each line must be converted once only: the new value 7 could itself be the number of another
    // BAIL_LOT row. The full list is therefore fixed before any update.
    QList<std::pair<qint32, qint32>> links;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Lines whose CODELF matches one of these codes keep their NUMLF.
        if (!MatchCodeDU(ValueText(rs.Value(u"CODELF")), QStringLiteral("DUDG/DULO/DUDB/DUCH")))
            links.append({platform::CLng(rs.Value(u"ENUM")), qint32(NumberOrZero(rs.Value(u"LOTNUM")))});
    }
    for (const auto& [num, lot] : links)
        MainDb().Execute(QStringLiteral("UPDATE ECR SET NUMLF=? WHERE NUM=?"), {lot, num});
}

// The totals due of every lease, from its calls and what settled them; the reminders reset.
void upgradesteps025TotalsDue()
{
    const QHash<qint32, double> totals = LeaseTotalsDue();
    // Every lease is set to 0 first because the hash holds no key for a lease without call lines,
    // which would otherwise keep its former TOTECH.
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET DTLETTRE=NULL, TOTECH=0"));
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET TOTECH=? WHERE NUM=?"), {it.value(), it.key()});
    UpdateLeaseRentTotals();
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET AVISEXCEP=0"));
    MainDb().Execute(QStringLiteral("UPDATE CPT SET LOC_APPEL=0"));
}

void upgradesteps025Reminders()
{
    // Errors of these field resets are ignored, so that a failure here does not keep the rent
    // totals and parameters below from being written.
    ExecIgnored(MainDb(), QStringLiteral("UPDATE BAIL SET NIVEAURELANCE=0"));
    ExecIgnored(MainDb(), QStringLiteral("UPDATE BAIL SET JUSTIFENTRETIEN=0"));
    if (OfficeRepairApplies(30, OfficeMatch::Contains))
        ExecIgnored(MainDb(), QStringLiteral("UPDATE LOT SET DEDFISC=14"));
    UpdateLeaseRentTotals();
    WritePrefs({{88, u"0"_qs}, {89, u"0"_qs}, {90, u"1"_qs}});
}

// The office's leases due on a given day are shifted notices; the day moves into DTENTREE.
void upgradesteps025ShiftedNotices()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT BAIL.NUM AS BNUM, EXIGIBLE, DTENTREE FROM BAIL, CPT WHERE BAIL.NUMLOC=CPT.NUM AND EXIGIBLE<>''"),
        dbOpenSnapshot);
    QList<std::pair<qint32, Variant>> leases;
    for (; !rs.Eof(); rs.MoveNext()) {
        // The day is padded to two digits and put before the month and year of DTENTREE: "5" with
        // 12/03/1997 gives 05/03/1997. A day the month lacks, such as 31 in February, makes no
        // date, and DTENTREE is then kept.
        const QString day = FormatNum(platform::Val(ValueText(rs.Value(u"EXIGIBLE"))), QStringLiteral("00"));
        const QString date = day + QLatin1Char('/') + FormatNum(rs.Value(u"DTENTREE"), QStringLiteral("MM/YYYY"));
        leases.append({platform::CLng(rs.Value(u"BNUM")), platform::IsDate(date) ? platform::CDate(date) : rs.Value(u"DTENTREE")});
    }
    for (const auto& [num, entree] : leases)
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET AVISDECALE=1, DTENTREE=? WHERE NUM=?"), {entree, num});
    // Only once the list above is complete, since a filled EXIGIBLE is what selects the leases and
    // holds the day.
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET EXIGIBLE=''"));
    // The closing slash yields an empty last piece, skipped below. Numbers that occur twice do no
    // harm, as the second pass sets the same value.
    for (const QString& key : QStringLiteral("44/79/83/267/133/137/138/139/161/460/267/349/389/430/460/471/").split(QLatin1Char('/'))) {
        if (key.isEmpty())
            continue;
        const Variant index = FirstValue(QStringLiteral("SELECT DTINDEX FROM BAIL WHERE NUM=?"), QStringLiteral("DTINDEX"),
                                         {key.toInt()});
        // An indexation date of 15/04/1998 marks the lease as shifted, 01/04/1998 does not; a
        // lease without a date is left alone.
        if (!index.isEmpty() && !FormatNum(index, QStringLiteral("DD/MM/YYYY")).startsWith(u"01"))
            MainDb().Execute(QStringLiteral("UPDATE BAIL SET AVISDECALE=1 WHERE NUM=?"), {key.toInt()});
    }
}

void upgradesteps025IndexTypes()
{
    // The reset has to precede the shifted notices below, which set AVISDECALE to 1 on the leases
    // they pick.
    ExecIgnored(MainDb(), QStringLiteral("UPDATE BAIL SET AVISDECALE=0"));
    ExecIgnored(MainDb(), QStringLiteral("UPDATE BAIL SET TYPEINDICE=0"));
    MainDb().Execute(QStringLiteral("UPDATE BAIL SET TYPEINDICE=1 WHERE DUREE=3"));
    if (OfficeRepairApplies(31, OfficeMatch::Contains))
        upgradesteps025ShiftedNotices();
}

// After the accounts' field, the first failure ends the step: a database that already has the
// transfers table keeps its parameter 93.
void upgradesteps025Transfers()
{
    MainDb().Execute(QStringLiteral("UPDATE CPT SET NOMAPPEL=''"));
    ApplySchemaStepOn(MainDb(), 35, {u"QUITTANCES"_qs, u"VIREMENTS"_qs}, UpgradeErrors::Reported);
    WritePrefs({{93, OfficeRepairApplies(35, OfficeMatch::Contains) ? u"1"_qs : u"0"_qs}});
}

// A report work table stored under its older name takes its name and the fields it missed.
void upgradesteps025ReportTableName()
{
    platform::db::Database db = MainDb();
    if (!db.TableDefs().Find(QStringLiteral("REPORTMP")).isNothing()) {
        RunIgnored(QStringLiteral("Renommage de la table REPORTMP"), [&db] {
            db.TableDefs().Item(QStringLiteral("REPORTMP")).SetName(QStringLiteral("REPORTTMP"));
            // Shares one guard with the renaming: if that fails, the fields are not completed
            // either, yet parameter 94 is still written.
            EnsureSchemaTable(db, *FindSchemaTable(u"REPORTTMP"), 36);
        });
    }
    WritePrefs({{94, QString()}});
}

// A fee line not yet invoiced: its own number, its note (NUMJTX), its group within the note
// (UNIQUE_ID) and its account (CPT).
struct FeeLine {
    qint32 num;
    qint32 note;
    qint32 group;
    QString account;
};

// The office's fee notes: the lines of one group must share their account (on its first five
// characters). A line that does not moves, with the invoiced lines of its account in that group,
// to a group of its own numbered after the note's lines from 101 on.
void upgradesteps025FeeGroups()
{
    if (!OfficeRepairApplies(40, OfficeMatch::Contains))
        return;
    // The order matters: the loops below find a note, and a group within it, as a run of
    // neighbouring lines.
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT LIGNES_TAXE.NUM AS LNUM, NUMJTX, UNIQUE_ID, CPT FROM LIGNES_TAXE, TAXE "
                       "WHERE LIGNES_TAXE.NUMJTX=TAXE.NUM AND NUMFAC='' ORDER BY NUMJTX, UNIQUE_ID, LIGNES_TAXE.NUM"),
        dbOpenSnapshot);
    QList<FeeLine> lines;
    for (; !rs.Eof(); rs.MoveNext())
        lines.append({platform::CLng(rs.Value(u"LNUM")), qint32(NumberOrZero(rs.Value(u"NUMJTX"))),
                      qint32(NumberOrZero(rs.Value(u"UNIQUE_ID"))), ValueText(rs.Value(u"CPT"))});
    // Each turn handles one note, from first up to but not including end, then jumps to end.
    for (qsizetype first = 0; first < lines.size();) {
        qsizetype end = first;
        while (end < lines.size() && lines[end].note == lines[first].note)
            ++end;
        QList<FeeLine> aside;
        QString groupAccount;
        for (qsizetype i = first; i < end; ++i) {
            // The first line of a group sets the account the others are held to: after 706410,
            // 706415 stays and 708000 is set aside. Testing for the note's first line avoids
            // reading before the list and keeps a group number shared with the previous note from
            // carrying its account over.
            if (i == first || lines[i].group != lines[i - 1].group)
                groupAccount = lines[i].account;
            else if (lines[i].account.left(5) != groupAccount.left(5))
                aside.append(lines[i]);
        }
        // A note with four uninvoiced lines, two of them set aside, gives those two groups 105 and
        // 106.
        qint32 group = qint32(end - first) + 101;
        for (const FeeLine& line : aside) {
            MainDb().Execute(QStringLiteral("UPDATE LIGNES_TAXE SET UNIQUE_ID=? WHERE NUM=?"), {group, line.num});
            // Invoiced lines follow only on the full account, not its first five characters. They
            // are found by the old group number, which line.group still holds. When two lines set
            // aside share group and account, the first takes the invoiced ones along.
            MainDb().Execute(QStringLiteral("UPDATE LIGNES_TAXE SET UNIQUE_ID=? WHERE CPT=? AND UNIQUE_ID=? "
                                            "AND NUMFAC<>'' AND NUMJTX=?"),
                             {group, line.account, line.group, line.note});
            ++group;
        }
        first = end;
    }
}

void upgradesteps025ManagementFees()
{
    // Parameter 99 is read from the entries when the step runs, so it cannot stand in a fixed list
    // given at registration.
    WritePrefs({{97, u"706430"_qs}, {98, u"F*5;"_qs},
                {99, QString::number(UpgradeLastNoEcr(false, QString(), true))}, {100, u"0"_qs}});
}

// Code, then label. The accented labels are decoded as UTF-8 when inserted; reading them as
// Latin-1 would garble them.
const char* const upgradesteps025ChargeCodes[][2] = {
    {"CP.OM", "Ordures ménagères"}, {"CP.EAU", "Eau"}, {"CP.EDF", "Electricité"}, {"CP.MIN", "Minuterie"},
    {"CP.FUE", "Fuel"}, {"CP.GAZ", "Gaz"}, {"CP.RAM", "Ramonage chaudière"}, {"CP.CHA", "Nettoyage chaudière"},
    {"CP.FM", "Femme de ménage"}, {"CP.ENT", "Entreprise de nettoyage"}, {"CP.JAR", "Jardinier"},
    {"CP.PTD", "Petits travaux/Divers"},
};

void upgradesteps025ChargeCodesTable()
{
    // Before the inserts, which need CODECH to exist.
    ApplySchemaStep(MainDb(), 43, UpgradeErrors::Reported);
    for (const auto& code : upgradesteps025ChargeCodes)
        MainDb().Execute(QStringLiteral("INSERT INTO CODECH (CODE, LIB) VALUES (?, ?)"),
                         {QString::fromUtf8(code[0]), QString::fromUtf8(code[1])});
    // The office's account found by its label (first text, a LIKE pattern) takes number 002005
    // and its new label (second text).
    const QString pattern = OfficeRepairText(43, 0);
    // Both the office test and a filled pattern are required, and an account must be found;
    // otherwise no account is renumbered.
    if (OfficeRepairApplies(43, OfficeMatch::Contains) && !pattern.isEmpty()) {
        const Variant account = FirstValue(QStringLiteral("SELECT NUM FROM CPT WHERE LIB LIKE ?"), u"NUM"_qs, {pattern});
        if (!account.isEmpty())
            MainDb().Execute(QStringLiteral("UPDATE CPT SET NCPT='002005', LIB=? WHERE NUM=?"),
                             {OfficeRepairText(43, 1), account});
    }
}

// The office's tenant lines pointing at lots it merged point at the lots kept.
void upgradesteps025MergedLots()
{
    if (!OfficeRepairApplies(44, OfficeMatch::Contains))
        return;
    // Lot merged away, then lot kept; 133 and 105 both become 60. No kept lot is also a merged
    // one, so the order is free; a pair breaking that would make it matter.
    const std::pair<int, int> pairs[] = {{120, 59}, {133, 60}, {105, 60}, {143, 135}, {140, 108}};
    for (const auto& [from, to] : pairs) {
        MainDb().Execute(QStringLiteral("UPDATE ECR SET NUMLF=? WHERE NUMLF=? AND NUMCPT IN "
                                        "(SELECT NUM FROM CPT WHERE CLASSE='4112')"),
                         {to, from});
    }
}

} // namespace

// Enters the steps in the table by number. Those needing only constants give them here; the others
// name a function that runs later, within the step's transaction. The choice of helper matters:
// where a function writes fields its own step introduces, the schema part has to run first.
void AddUpgradeSteps025To045(UpgradeStepTable& steps)
{
    AddPrefsStep(steps, 25, {{84, u"03"_qs}});
    AddTransactedStep(steps, 26, upgradesteps025ReportLabels);
    AddSchemaThenTransactedStep(steps, 27, upgradesteps025RelinkTenantLines);
    AddSchemaPrefsStep(steps, 28, {{86, QString()}, {87, QString()}});
    AddSchemaThenTransactedStep(steps, 29, upgradesteps025TotalsDue);
    AddSchemaThenTransactedStep(steps, 30, upgradesteps025Reminders);
    AddSchemaThenTransactedStep(steps, 31, upgradesteps025IndexTypes);
    // The whole step runs with errors ignored: a lease the calendar cannot date leaves the others dated.
    AddSchemaThenTransactedStep(steps, 32, [] {
        RunIgnored(QStringLiteral("Dates des prochains appels des baux"), [] { SetLeasesNextDates(32); });
    });
    AddPrefsStep(steps, 33, {{91, u"0"_qs}});
    AddSchemaPrefsStep(steps, 34, {{92, QString()}});
    // The accounts' changes run first and outside the transaction, errors ignored, so a field
    // already there does not stop the step and the transaction can fill NOMAPPEL.
    steps.Add(35, [] {
        ApplySchemaStepOn(MainDb(), 35, {u"CPT"_qs}, UpgradeErrors::Ignored);
        RunStepInTransaction(35, upgradesteps025Transfers);
    });
    AddTransactedStep(steps, 36, upgradesteps025ReportTableName);
    AddSchemaPrefsStep(steps, 37, {{95, u"0"_qs}});
    AddPrefsStep(steps, 38, {{96, u"01/01/1999"_qs}});
    // Writes no parameter, like step 42: the entry just gives the number its place in the table.
    AddPrefsStep(steps, 39, {});
    AddTransactedStep(steps, 40, upgradesteps025FeeGroups);
    AddTransactedStep(steps, 41, upgradesteps025ManagementFees);
    AddPrefsStep(steps, 42, {});
    AddTransactedStep(steps, 43, upgradesteps025ChargeCodesTable);
    AddTransactedStep(steps, 44, upgradesteps025MergedLots);
    // Replaces the 12000 that step 24 gave parameter 76, which raises the monthly duty threshold
    // from 1000 to 3000; parameter 101 now holds 12000.
    AddPrefsStep(steps, 45, {{76, u"36000"_qs}, {101, u"12000"_qs}, {102, u"Dr. Bail"_qs}, {103, u"Taxe add."_qs},
                             {104, u"0"_qs}});
}

} // namespace kvb
