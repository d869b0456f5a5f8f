// Upgrade steps 56 to 69: farm-lease fields and plots, the VAT rates of 1995 and 2000 and the
// April 2000 VAT change in the rent calls, fee-project footers, oppositions as rows.
#include "schema/upgrade/chain/upgradesteps.h"

#include "core/records/recordset/fieldcolumns.h"
#include "core/amounts/amounts.h"
#include "core/files/operations/filecopy.h"
#include "core/files/operations/filedelete.h"
#include "core/files/operations/filetext.h"
#include "core/leases/leaseperiods.h"
#include "core/records/year/maindb.h"
#include "core/settings/knownfolders.h"
#include "platform/vb/variant/conversions.h"
#include "schema/upgrade/steps/sideentries.h"
#include "schema/upgrade/steps/upgraderents.h"
#include "schema/upgrade/log/upgradeerrors.h"
#include "schema/upgrade/log/upgradeprogress.h"
#include "schema/upgrade/chain/upgradeservices.h"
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

// One row per rate: the first found is updated, never a second added.
void upgradesteps056VatRates()
{
    // The same text serves to count, insert and update, so a second run finds the row the first
    // one wrote and only sets its date again. Steps 56 and 57 both rely on this, as both may call
    // this method on one database.
    const std::pair<const char*, const char*> rates[] = {{".206", "01/08/1995"}, {".196", "01/04/2000"}};
    for (const auto& [rate, date] : rates) {
        const QString value = QString::fromLatin1(rate);
        const Variant since = platform::CDate(QString::fromLatin1(date));
        if (CountRows(QStringLiteral("FROM VARTAXE WHERE NOMVAR='TVA' AND VALVAR=?"), {value}) == 0)
            MainDb().Execute(QStringLiteral("INSERT INTO VARTAXE (NOMVAR, VALVAR, VALDATE) VALUES ('TVA', ?, ?)"),
                             {value, since});
        else
            MainDb().Execute(QStringLiteral("UPDATE VARTAXE SET VALDATE=? WHERE NOMVAR='TVA' AND VALVAR=?"), {since, value});
    }
}

// The office's farm leases of 2000 were indexed on 29/09/1999 and call the land tax with the last
// invoicing month.
void upgradesteps056FarmIndexDates()
{
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, PERFACT, MOISFACT FROM BAILFERM"), dbOpenSnapshot);
    QList<std::pair<qint32, QString>> lastMonths;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QStringList months =
            InvoicingMonths(qint32(NumberOrZero(rs.Value(u"PERFACT"))), ValueText(rs.Value(u"MOISFACT")));
        // A lease without invoicing months gets an empty MOISIMPOT; calling last() on an empty
        // list is not allowed.
        lastMonths.append({platform::CLng(rs.Value(u"NUM")), months.isEmpty() ? QString() : months.last()});
    }
    const Variant indexed = platform::CDate(QStringLiteral("29/09/1999"));
    for (const auto& [num, month] : lastMonths)
        MainDb().Execute(QStringLiteral("UPDATE BAILFERM SET DTINDEX=?, MOISIMPOT=? WHERE NUM=?"), {indexed, month, num});
}

// The two repairs have different conditions. The index dates need both the year 2000 and the
// office of repair 56; the VAT rates need either the year 2000, for any office, or the office of
// repair 57, for any year.
void upgradesteps056FarmFields()
{
    if (AccountingYearIs(QStringLiteral("2000")) && OfficeRepairApplies(56, OfficeMatch::Equals))
        upgradesteps056FarmIndexDates();
    if (AccountingYearIs(QStringLiteral("2000")) || OfficeRepairApplies(57, OfficeMatch::Equals))
        upgradesteps056VatRates();
}

// Runs the rate repair again with one more case, a database whose parameter 1 is "ESSAI". Where
// step 56 has already written the rates, this only sets the same dates once more.
void upgradesteps056RatesAgain()
{
    if (AccountingYearIs(QStringLiteral("2000")) || OfficeRepairApplies(57, OfficeMatch::Equals)
        || PrefText(1) == u"ESSAI")
        upgradesteps056VatRates();
}

// A rent call line with its lease, read into memory before the updates start. mt is the amount at
// the old rate. months is only added to 4 to form the next period's code; no amount is divided by
// it, so there is no zero check as in the duty steps.
struct VatCall {
    qint32 call;
    qint32 lease;
    QString lib;
    double mt;
    int months;
};

// The VAT of April 2000 (20.6 % to 19.6 %) in the rent calls: a call already paid gets a
// prorata line in the next period's code, another is brought down to the new rate.
void upgradesteps056AprilVat()
{
    if (!AccountingYearIs(QStringLiteral("2000")))
        return;
    // Brings an amount of VAT from the old rate to the new one: 206 times the factor is 196.
    const double factor = 19.6 / 20.6;
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT APPELS.NUM AS ANUM, BAIL.NUM AS BNUM, APPELS.LIB AS ALIB, APPELS.MT AS AMT, PERIODICITE "
                       "FROM APPELS, BAIL WHERE APPELS.NUMBAIL=BAIL.NUM AND CODE='TVA04' ORDER BY NOBAIL"),
        dbOpenSnapshot);
    QList<VatCall> calls;
    for (; !rs.Eof(); rs.MoveNext()) {
        // A call line may have no label: its prorata line is then labelled "PRORATA " alone.
        const Variant lib = rs.Value(u"ALIB");
        calls.append({platform::CLng(rs.Value(u"ANUM")), platform::CLng(rs.Value(u"BNUM")),
                      lib.isNull() ? QString() : platform::CStr(lib),
                      NumberOrZero(rs.Value(u"AMT")), GetMoisPeriode(qint32(NumberOrZero(rs.Value(u"PERIODICITE"))))});
    }
    UpgradeProgress progress(QStringLiteral("Mise à jour LOYERS : TVA"), !calls.isEmpty());
    qint64 done = 0;
    for (const VatCall& call : calls) {
        progress.Show(done++, calls.size());
        // Passing over a line without an amount also leaves the duty rate and totals of its lease
        // untouched by that line.
        if (std::abs(call.mt) < 0.01)
            continue;
        // Shared by the count and the sum below, so that both look at the same entries: those on
        // accounts of class 4111 that point to this call.
        const QString ownerLines = QStringLiteral("FROM ECR, CPT WHERE ECR.NUMCPT=CPT.NUM AND CLASSE='4111' AND NUMLF=?");
        const qint64 lines = CountRows(ownerLines, {call.call});
        // SQL gives Null for a sum over no rows, which becomes 0 here.
        const double paid = RoundMtFormat(NumberOrZero(
            FirstValue(QStringLiteral("SELECT SUM(MT) AS TOT ") + ownerLines, QStringLiteral("TOT"), {call.call})), 0);
        // The count is needed beside the sum: a negative call of -50 without entries has paid 0,
        // which is above -50 and would pass for paid. A call paid only in part goes to the other
        // branch.
        if (lines > 0 && paid >= call.mt) {
            // The paid call itself keeps its amount. For 206 the new line is 196 - 206 = -10,
            // under code TVA07 when the lease is quarterly (4 + 3). A difference that rounds to
            // nothing adds no line.
            const double difference = RoundMtFormat(factor * call.mt - call.mt, 0);
            if (std::abs(difference) >= 0.01)
                AppendCallLine(call.lease, QStringLiteral("PRORATA ") + call.lib,
                               QStringLiteral("TVA") + FormatNum(4 + call.months, u"00"_qs), difference);
        } else {
            // A call of 206 that is not fully settled becomes 196 in place, without a second line.
            MainDb().Execute(QStringLiteral("UPDATE APPELS SET MT=? WHERE NUM=?"),
                             {RoundMtFormat(factor * call.mt, 0), call.call});
        }
        // The rent total is the one at the lease's current rent, before the duty rate changes.
        const double rentTotal = UpgradeLeaseRentTotal(call.lease);
        UpdateFirstLotOfLease(call.lease, QStringLiteral("DB=19.6"), {});
        // LeaseTotalDue runs here, after the call line and the lot have been changed, whereas
        // rentTotal was taken before the lot's change. Moving either one changes what is stored.
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET DB=19.6, TOTNORMAL=?, TOTECH=? WHERE NUM=?"),
                         {rentTotal, LeaseTotalDue(call.lease), call.lease});
    }
}

// The side copy's first "R*" line of the account differs from the line in label or amount.
bool upgradesteps056ReceiptDiffers(platform::db::Database side, const platform::db::Recordset& line)
{
    platform::db::Recordset copy = side.OpenRecordset(
        QStringLiteral("SELECT LIBELLE, MT FROM ECR WHERE ECR.NUMCPT=? AND LEFT(LIBELLE,2)='R*' ORDER BY NUM"),
        dbOpenSnapshot, {line.Value(u"NUMCPT")});
    // An account with no such line in the side copy counts as not different, so its receipt is not
    // posted again. Amounts are compared to within a cent because they are doubles.
    return !copy.Eof()
           && (ValueText(copy.Value(u"LIBELLE")) != ValueText(line.Value(u"LIBELLE"))
               || std::abs(NumberOrZero(copy.Value(u"MT")) - NumberOrZero(line.Value(u"MT"))) >= 0.01);
}

// Tabs left at the end of due codes; the side copy of the entries is no longer wanted.
void upgradesteps056TrailingTabs()
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, CODELF FROM ECR WHERE RIGHT(CODELF,1)=?"), dbOpenSnapshot, {QString(QChar(9))});
    QList<std::pair<qint32, QString>> codes;
    for (; !rs.Eof(); rs.MoveNext()) {
        QString code = ValueText(rs.Value(u"CODELF"));
        // Several tabs may follow each other, so one cut is not enough: "T02" with two tabs comes
        // back as "T02".
        while (code.endsWith(QChar(9)))
            code.chop(1);
        codes.append({platform::CLng(rs.Value(u"NUM")), code});
    }
    for (const auto& [num, code] : codes)
        MainDb().Execute(QStringLiteral("UPDATE ECR SET CODELF=? WHERE NUM=?"), {code, num});
    // Only this office has its leases with VAT calls set to duty kind 1, whatever the year;
    // reposting its receipts also needs the year 2000. The tabs above are removed for every
    // office.
    if (OfficeRepairApplies(59, OfficeMatch::Equals)) {
        MainDb().Execute(QStringLiteral("UPDATE BAIL SET TYPEDB=1 WHERE NUM IN (SELECT NUMBAIL FROM APPELS WHERE LEFT(CODE,3)='TVA')"));
        if (AccountingYearIs(QStringLiteral("2000")))
            RepostFromSideEntries(upgradesteps056ReceiptDiffers);
    }
    // Must come after the reposting, which reads the side copy. It runs for every office,
    // including those that had nothing to repost.
    KillSideEntries();
}

// The blank letter header of the rent module moves up to the rent-letter folder.
void upgradesteps056LetterHeader()
{
    // The subfolder is appended without a separator, so GetDataFolder has to return a path that
    // ends in one.
    const QString folder = GetDataFolder() + QStringLiteral("Gestion\\");
    const QString rents = folder + QStringLiteral("Modèles loyers\\Entête vierge.rtf");
    const QString farms = folder + QStringLiteral("Modèles fermages\\Entête vierge.rtf");
    // An office without the rent module has none of these files: nothing to do, nothing to log.
    if (ExistsFile(rents)) {
        RunIgnored(QStringLiteral("Copie de l'entête vierge"),
                   [&] { CopyFileWhole(rents, folder + QStringLiteral("Entête vierge.rtf")); });
        RunIgnored(QStringLiteral("Suppression de l'entête vierge des loyers"), [&] { KillFile(rents); });
    }
    // The farm module's header is deleted without being copied; the one kept in the parent folder
    // comes from the rents.
    if (ExistsFile(farms))
        RunIgnored(QStringLiteral("Suppression de l'entête vierge des fermages"), [&] { KillFile(farms); });
}

// Sets parameter 135 to the year before the one that ends parameter 2: when its last four
// characters are "2001", "2000" is stored. It then spells out the invoicing months of the farm
// leases whose PERFACT is 1.
void upgradesteps056CadastralYear()
{
    WritePrefs({{135, QString::number(int(platform::Val(PrefText(2).right(4))) - 1)}, {136, QString()}, {137, QString()}});
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT NUM, MOISFACT FROM BAILFERM WHERE PERFACT=1"), dbOpenSnapshot);
    QList<std::pair<qint32, QString>> months;
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString given = ValueText(rs.Value(u"MOISFACT"));
        // Two characters mean a single month, such as "03", which InvoicingMonths extends to the
        // list stored with slashes between the months. Longer values are taken as lists already
        // and left alone.
        if (given.size() == 2)
            months.append({platform::CLng(rs.Value(u"NUM")), InvoicingMonths(1, given).join(QLatin1Char('/'))});
    }
    for (const auto& [num, list] : months)
        MainDb().Execute(QStringLiteral("UPDATE BAILFERM SET MOISFACT=? WHERE NUM=?"), {list, num});
}

// The free-text oppositions of accounts, one row per line.
void upgradesteps056Oppositions()
{
    // The comparison with '' also leaves out accounts where OPP is Null, since SQL does not count
    // a comparison with Null as true.
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT NUM, OPP FROM CPT WHERE OPP<>''"), dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        const qint32 account = platform::CLng(rs.Value(u"NUM"));
        // The account's rows are removed first, so that a second run replaces them instead of
        // doubling them.
        MainDb().Execute(QStringLiteral("DELETE * FROM OPPO WHERE NUMCPT=?"), {account});
        // Splitting at the carriage return leaves the line feed of a CR LF pair at the head of the
        // next piece, where the trimming below takes it off. The text "A", CR, LF, "B" gives the
        // two rows "A" and "B".
        for (QString line : ValueText(rs.Value(u"OPP")).trimmed().split(QChar(13))) {
            line = line.trimmed();
            while (line.startsWith(QChar(10)))
                line.remove(0, 1);
            if (line.isEmpty())
                continue;
            // MOTIF receives at most 50 characters; the rest of a longer line is not carried into
            // OPPO.
            MainDb().Execute(QStringLiteral("INSERT INTO OPPO (NUMCPT, MOTIF) VALUES (?, ?)"), {account, line.left(50)});
        }
    }
}

} // namespace

// Registers the steps in ascending order. Those built from a plain lambda here do not go through
// RunStepInTransaction, so each calls RecordDbVersion itself; a new step written that way has to
// do the same.
void AddUpgradeSteps056To069(UpgradeStepTable& steps)
{
    AddSchemaThenTransactedStep(steps, 56, upgradesteps056FarmFields);
    AddTransactedStep(steps, 57, upgradesteps056RatesAgain);
    AddTransactedStep(steps, 58, upgradesteps056AprilVat);
    AddTransactedStep(steps, 59, upgradesteps056TrailingTabs);
    steps.Add(60, [] {
        ApplySchemaStep(MainDb(), 60);
        // These three fields belong to the step's schema work, so the updates follow it. Each runs
        // on its own, with its errors ignored, so one that fails does not keep the next from
        // running.
        ExecIgnored(MainDb(), QStringLiteral("UPDATE BAILFERM SET DEDFISC=0"));
        ExecIgnored(MainDb(), QStringLiteral("UPDATE BAILFERM SET IFRAC=0"));
        ExecIgnored(MainDb(), QStringLiteral("UPDATE BAILFERM SET FRACTION=''"));
        RunIgnored(QStringLiteral("Version 60"), [] { RecordDbVersion(60); });
    });
    steps.Add(61, [] {
        ApplySchemaStep(MainDb(), 61);
        ExecIgnored(MainDb(), QStringLiteral("UPDATE BAILFERM SET PERCONV=''"));
        RecordDbVersion(61);
    });
    AddPrefsStep(steps, 62, {{133, u"REVERSEMENT SUIVANT DECOMPTE"_qs}, {134, u"REVERSEMENT SUIVANT DECOMPTE"_qs}});
    AddTransactedStep(steps, 63, upgradesteps056CadastralYear);
    steps.Add(64, [] {
        upgradesteps056LetterHeader();
        // The version is recorded before the leases are updated, and the update itself is done
        // only for the office of repair 64.
        RecordDbVersion(64);
        if (OfficeRepairApplies(64, OfficeMatch::Contains))
            UpgradeUpdateAllLeases();
    });
    AddPrefsStep(steps, 65, {{138, u"1"_qs}});
    AddSchemaPrefsStep(steps, 66, {{139, QString()}});
    steps.Add(67, [] {
        ApplySchemaStep(MainDb(), 67);
        // Only leases with a LOYERHAB above zero take over the index date; for the others
        // DTINDEXHAB stays as the schema step left it.
        ExecIgnored(MainDb(), QStringLiteral("UPDATE BAILFERM SET DTINDEXHAB=DTINDEX WHERE LOYERHAB>0"));
        RecordDbVersion(67);
    });
    // One sentence spread over three consecutive parameters, so the three texts must stay in this
    // order. QString's toUpper also raises the accented letters.
    AddPrefsStep(steps, 68,
                 {{140, QStringLiteral("Les soussignés déclarent approuver le présent état prévisionnel de frais, et").toUpper()},
                  {141, QStringLiteral("notamment, les honoraires fixés d'un commun accord au titre de l'article IV").toUpper()},
                  {142, QStringLiteral("du décret n° 72-262 du 8 mars 1978, modifié, s'élevant au total ci-dessus.").toUpper()}});
    // The schema goes first because the method deletes from and inserts into OPPO, which must
    // exist by then.
    AddSchemaThenTransactedStep(steps, 69, upgradesteps056Oppositions);
}

} // namespace kvb
