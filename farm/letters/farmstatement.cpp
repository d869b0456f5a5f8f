/*
 * Builds the statement in two passes over the same data. LettreReleveFerm first finds its
 * templates, then walks the account's leases, keeps those invoiced on the requested date that have
 * invoice lines, and sorts their amounts into buckets for the summary table. With detail, the kept
 * leases are walked again and each becomes an RTF block for the second page. The values travel
 * through the shared letter variables, which are cleared at the start and must be set before the
 * text that uses them is merged.
 */
#include "farm/letters/farmstatement.h"

#include "accounts/records/rowvalues.h"
#include "core/amounts/amounts.h"
#include "core/leases/farmperiods.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "core/text/strings/textclean.h"
#include "farm/letters/farmlettertemplates.h"
#include "farm/letters/farmlettertext.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/merge/fusionvars.h"
#include "print/letters/rtf/rtfmerge.h"
#include "print/letters/rtf/rtfoutput.h"
#include "rents/letters/lease/rentlettertext.h"
#include "rents/letters/lease/rentlettervars.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace kvb {

namespace {

using platform::db::Recordset;

// The order is that of the columns REL-FERM to REL-ACC in the summary table, because a row is
// filled by running through the buckets. A new bucket needs its column at the same place;
// BucketCount must stay last, as it sizes the array.
enum StatementBucket { Ferm, Hab, Rem, Ass, Taxe, Hono, Acc, BucketCount };

Recordset statementRows(const QString& sql, const QList<platform::Variant>& parameters)
{
    return MainDb().OpenRecordset(sql, platform::db::dbOpenSnapshot, parameters);
}

QString statementAmount(double amount)
{
    QString text = FormatNum(amount, AmountFormat());
    return SpacesToNbsp(text);
}

// The tenant's share of the land-tax line's consolidation or drainage charges.
double statementPart(qint32 line, const QString& kind)
{
    // kind is joined into the SQL, so it must be a constant without quotes. The asterisk is the
    // DAO wildcard: "Remembrements" matches labels beginning with that word or with
    // "TVA/Remembrements", so the VAT on a charge is counted with it.
    Recordset rs = statementRows(QStringLiteral("SELECT SUM(PARTLOC) AS [TOT] FROM DETAILIMPOT WHERE NUMFACT=? AND (LIB LIKE '") + kind
                                     + QStringLiteral("*' OR LIB LIKE 'TVA/") + kind + QStringLiteral("*')"),
                                 {line});
    const double total = rs.Eof() ? 0 : RowNumber(rs, "TOT");
    rs.Close();
    return total;
}

struct StatementLine {
    QString code;
    QString lib;
    QString libCom;
    double qt = 0;
    double prix = 0;
    double mt = 0;
    double revCad = 0;
    double consolidation = 0;
    double drainage = 0;
    // A "T" line with an empty LIBCOM is not treated as land tax: its charges stay 0 and its tax
    // columns on the detail page stay blank.
    bool landTax() const { return code == QLatin1String("T") && !libCom.isEmpty(); }
};

struct StatementLease {
    QString label;      // NOBAIL and the other party
    QList<StatementLine> lines;
};

QList<StatementLine> statementLines(qint32 lease, const QString& key)
{
    QList<StatementLine> lines;
    // key is the period as "YYYYMM", and the order by NUM is the order of the rows on the detail
    // page.
    Recordset rs = statementRows(QStringLiteral("SELECT * FROM FACTFERM WHERE PERIODE=? AND NUMBAIL=? ORDER BY NUM"), {key, lease});
    for (; !rs.Eof(); rs.MoveNext()) {
        StatementLine line{RowText(rs, "CODE"),    RowText(rs, "LIB"),       RowText(rs, "LIBCOM").trimmed(), RowNumber(rs, "QT"),
                           RowNumber(rs, "PRIX"), RowNumber(rs, "MT"),     RowNumber(rs, "REVCAD")};
        // The charges take two more queries per line, so they are looked up for land-tax lines
        // alone; NUM links the line to its DETAILIMPOT rows.
        if (line.landTax()) {
            const qint32 num = qint32(RowNumber(rs, "NUM"));
            line.consolidation = statementPart(num, QStringLiteral("Remembrements"));
            line.drainage = statementPart(num, QStringLiteral("Assainissement"));
        }
        lines.append(line);
    }
    rs.Close();
    return lines;
}

void statementAddToBuckets(const StatementLine& line, double* buckets)
{
    if (line.code == QLatin1String("F")) {
        // "HAB" is tested first and anywhere in the label, so an advance whose label contains it
        // goes to housing rent and not to the advances.
        if (line.lib.contains(QStringLiteral("HAB")))
            buckets[Hab] += line.mt;
        else if (line.lib.startsWith(QStringLiteral("ACOMPTE")))
            buckets[Acc] += line.mt;
        else
            buckets[Ferm] += line.mt;
    } else if (line.code == QLatin1String("A")) {
        buckets[Acc] += line.mt;
    } else if (line.code == QLatin1String("TVA")) {
        buckets[Ferm] += line.mt;
    } else if (line.code == QLatin1String("H")) {
        buckets[Hono] += line.mt;
    } else if (line.code == QLatin1String("T")) {
        // The charges are taken out of the tax so that nothing is counted twice: a line of 100
        // with 15 of consolidation and 5 of drainage gives 80, 15 and 5, still 100 in all.
        buckets[Taxe] += line.mt - line.consolidation - line.drainage;
        buckets[Rem] += line.consolidation;
        buckets[Ass] += line.drainage;
    }
}

QString statementOtherParty(const Recordset& lease, bool owner)
{
    // The other party is the opposite side of the lease: an owner's statement names the tenant, a
    // tenant's names the owner.
    Recordset rs = statementRows(QStringLiteral("SELECT LIB FROM CPT WHERE NUM=?"),
                                 {qint32(RowNumber(lease, owner ? "NUMLOC" : "NUMPROP"))});
    const QString lib = rs.Eof() ? QString() : RowText(rs, "LIB");
    rs.Close();
    return lib;
}

// FACT-ECH: a month's invoicing day, "DD.MM.YYYY"; a day as given.
QString statementDueText(const QString& date)
{
    // Seven characters mean "MM/YYYY"; a full date is returned unchanged, slashes included.
    if (date.size() != 7)
        return date;
    // The invoicing day of a month is kept in preference 120 + month, so "03/2024" reads
    // preference 123. A stored 5 gives "05.03.2024".
    const int month = date.left(2).toInt();
    const QString day = QStringLiteral("%1").arg(int(platform::Val(ReadPref(Pref(120 + month)))), 2, 10, QChar(u'0'));
    const QDate parsed = QDate::fromString(day + QStringLiteral("/") + date, QStringLiteral("dd/MM/yyyy"));
    // A day the month does not have, such as 31 in "02/2024", cannot be parsed and is written
    // unconverted as "31/02/2024".
    return parsed.isValid() ? parsed.toString(QStringLiteral("dd.MM.yyyy")) : day + QStringLiteral("/") + date;
}

QString statementDetailBlock(const StatementLease& lease, const QString& due, const QString& detailPath)
{
    // BAIL, FAC-TOT and FAC-TOT2 are overwritten for the next lease, so the fields of this block
    // must be replaced before the function returns.
    SetRentLetterVar(QStringLiteral("BAIL"), lease.label + QStringLiteral(" - ") + due);
    RtfRowTable table;
    table.reset({QStringLiteral("FAC-LIB"), QStringLiteral("FAC-QT"), QStringLiteral("FAC-PRIX"), QStringLiteral("FAC-MT"),
                 QStringLiteral("FAC-REM"), QStringLiteral("FAC-ASS"), QStringLiteral("FAC-TAX")});
    double total = 0;
    for (const StatementLine& line : lease.lines) {
        total += line.mt;
        // Lines without an amount get no row; they would not change the total either.
        if (line.mt == 0)
            continue;
        QString lib = line.lib;
        if (line.landTax() && line.revCad != 0)
            lib += QStringLiteral(" - Rev. cad. : ") + statementAmount(line.revCad);
        const QString quantity = FarmQuantityText(line.qt);
        const QString tax = line.landTax() ? FarmInvoiceAmountText(line.mt - line.consolidation - line.drainage) : QString();
        // The cells follow the order of the names given to reset. The last three split the FAC-MT
        // of a land-tax line and are blank on other lines.
        table.rows.append({RtfMergeText(lib), quantity, RtfMergeText(FarmInvoicePriceText(line.code, line.prix)),
                           FarmInvoiceAmountText(line.mt), line.landTax() ? FarmInvoiceAmountText(line.consolidation) : QString(),
                           line.landTax() ? FarmInvoiceAmountText(line.drainage) : QString(), tax});
    }
    total = FarmRounded(total);
    SetRentLetterVar(QStringLiteral("FAC-TOT"), FormatNum(total, AmountFormat()));
    // The rate converts the other currency into book currency by multiplication, as in
    // FarmReceived, so dividing gives the counter-value.
    SetRentLetterVar(QStringLiteral("FAC-TOT2"), statementAmount(total / Settings().CounterValueRate));
    QString block = TrimRtfTail(GetRtfLetterBody(detailPath, false, table));
    // Writes the current variables into the block, which fixes this lease's label and totals
    // before the blocks are joined.
    return ReplaceRtfFields(block);
}

} // namespace

FarmLeaseLetterResult LettreReleveFerm(const FarmStatementRequest& request)
{
    FarmLeaseLetterResult result;
    // The returned message is not used here: a template that is still absent is named by the
    // lookups below.
    InstallFarmLetterTemplates();
    FusionLetterWrites writes;
    ClearFusionVars();
    Recordset account = statementRows(QStringLiteral("SELECT * FROM CPT WHERE NUM=?"), {request.account});
    if (account.Eof()) {
        account.Close();
        return result;
    }
    // Class 4114 decides the main template, the account variable, the lease column searched and
    // whose name appears beside each lease.
    const bool owner = RowText(account, "CLASSE").trimmed() == QLatin1String("4114");
    const QString folder = FarmTemplatesSubfolder();
    QString fault;
    // The lookups share fault: after the first failure the others return "" at once, so the
    // message names the first template that failed. The two detail templates are required only
    // when the second page is asked for.
    const QString mainPath =
        FindFarmTemplate(folder + (owner ? QStringLiteral("Relevé prop. - Lettre.rtf") : QStringLiteral("Relevé loc. - Lettre.rtf")), fault);
    const QString summaryPath = FindFarmTemplate(folder + QStringLiteral("Relevé - Détail.rtf"), fault);
    const QString letterhead = FindFarmTemplate(RentLetterheadName(), fault);
    const QString secondPage = request.withDetail ? FindFarmTemplate(folder + QStringLiteral("Relevé Facturation.rtf"), fault) : QString();
    const QString detailPath =
        request.withDetail ? FindFarmTemplate(folder + QStringLiteral("Relevé Facturation - Détail.rtf"), fault) : QString();
    if (!fault.isEmpty()) {
        account.Close();
        result.fault = fault;
        // A letter left in the work file by an earlier call must not pass for this one.
        QFile::remove(request.outputPath);
        return result;
    }

    // The account number is padded to six digits: "1234" becomes "001234" before the name.
    const QString number = RowText(account, "NCPT").rightJustified(6, u'0') + QStringLiteral(" ") + RowText(account, "LIB");
    SetRentLetterVar(owner ? QStringLiteral("PROP-CPT") : QStringLiteral("LOC-CPT"), number);
    SetRentLetterVar(QStringLiteral("CPT"), number);
    SetRentLetterAddress(account, QString(), false);
    SetRentLetterVar(QStringLiteral("REF-CLIENT"), RentLetterTrimmed(account, "REF"));
    account.Close();
    const QString due = statementDueText(request.date);
    SetRentLetterVar(QStringLiteral("FACT-ECH"), due);

    // For "03/2024", day is "01/03/2024", month "03/2024" and key "202403". For "15/03/2024" the
    // day stays as it is and the other two are the same.
    const QString day = request.date.size() == 7 ? QStringLiteral("01/") + request.date : request.date;
    const QString month = day.right(7);
    const QString key = month.right(4) + month.left(2);
    // Preference 181 at 1 matches leases by their exact invoicing date, otherwise by their
    // invoicing period.
    const bool byDay = platform::Val(ReadPref(Pref(181))) == 1;
    const QString filter = request.filter == FarmStatementFilter::Collected      ? QStringLiteral(" AND NINI=1")
                           : request.filter == FarmStatementFilter::NotCollected ? QStringLiteral(" AND NINI=0")
                                                                                 : QString();
    Recordset leases = statementRows(QStringLiteral("SELECT * FROM BAILFERM WHERE ") + (owner ? QStringLiteral("NUMPROP") : QStringLiteral("NUMLOC"))
                                         + QStringLiteral("=?") + filter + QStringLiteral(" ORDER BY NOBAIL"),
                                     {request.account});
    RtfRowTable summary;
    summary.reset({QStringLiteral("REL-BAIL"), QStringLiteral("REL-FERM"), QStringLiteral("REL-HAB"), QStringLiteral("REL-REM"),
                   QStringLiteral("REL-ASS"), QStringLiteral("REL-TAXE"), QStringLiteral("REL-HONO"), QStringLiteral("REL-ACC"),
                   QStringLiteral("REL-SLD")});
    QList<StatementLease> taken;
    double total = 0;
    for (; !leases.Eof(); leases.MoveNext()) {
        const QString moisFact = RowText(leases, "MOISFACT");
        // This due is a flag that hides the due text of the outer scope within the loop; the text
        // is used again for the detail blocks.
        const bool due = byDay ? GetDateFactFerm(moisFact, RowText(leases, "JOURSFACT"), month) == day
                               : GetPeriodeFactFerm(int(RowNumber(leases, "PERFACT")), moisFact, day) == month;
        if (!due)
            continue;
        StatementLease lease;
        const QString other = statementOtherParty(leases, owner);
        lease.label = RowText(leases, "NOBAIL") + (other.isEmpty() ? QString() : QStringLiteral(" - ") + other);
        lease.lines = statementLines(qint32(RowNumber(leases, "NUM")), key);
        // A lease that falls due but has no invoice lines for the period is left out of both
        // pages.
        if (lease.lines.isEmpty())
            continue;
        double buckets[BucketCount] = {};
        for (const StatementLine& line : lease.lines)
            statementAddToBuckets(line, buckets);
        QStringList row{RtfMergeText(lease.label)};
        double balance = 0;
        // Buckets are rounded before they are added, so a row adds up as printed. With two
        // decimals, 33.333 twice prints 33.33 and 33.33 with a balance of 66.66, not 66.67. The
        // label, seven buckets and balance fill the nine columns.
        for (double& bucket : buckets) {
            bucket = FarmRounded(bucket);
            row << (bucket != 0 ? FormatNum(bucket, AmountFormat()) : QString());
            balance += bucket;
        }
        const QString balanceText = FormatNum(balance, AmountFormat());
        row << balanceText;
        // The printed balance is read back, so REL-TOT is the sum of the REL-SLD column as shown.
        total += ParseMt(balanceText);
        summary.rows.append(row);
        taken.append(lease);
    }
    leases.Close();
    // With no lease to show, the result has neither written nor fault set, so a caller has to test
    // both.
    if (taken.isEmpty())
        return result;

    total = FarmRounded(total);
    SetRentLetterVar(QStringLiteral("REL-TOT"), statementAmount(total));
    SetRentLetterVar(QStringLiteral("REL-TOT2"), statementAmount(total / Settings().CounterValueRate));
    // The table is merged into RTF first and enters the main letter as the value of one variable.
    SetFusionVar(QStringLiteral("RELEVE-DETAIL"), GetRtfLetterBody(summaryPath, false, summary));
    QString combined;
    // The folder must exist before the combined template is written, since that file goes beside
    // the work file.
    QDir().mkpath(QFileInfo(request.outputPath).absolutePath());
    if (request.withDetail) {
        QString detail;
        for (const StatementLease& lease : taken)
            detail += statementDetailBlock(lease, due, detailPath);
        SetFusionVar(QStringLiteral("FACTURATION-DETAIL"), detail);
        combined = WriteCombinedFarmTemplate(
            mainPath, secondPage, QDir(QFileInfo(request.outputPath).absolutePath()).filePath(QStringLiteral("Relevé prop. avec détail.rtf")));
    }
    // combined is empty without detail, or when the two templates could not be joined; the main
    // letter is then merged alone.
    const bool merged = MergeRtfLetterhead(letterhead, combined.isEmpty() ? mainPath : combined, request.outputPath, true);
    // The combined template is temporary and is removed whether or not the merge succeeded.
    if (!combined.isEmpty())
        QFile::remove(combined);
    if (!merged) {
        result.fault = QStringLiteral("Le courrier n'a pas pu être écrit dans « %1 ».").arg(request.outputPath);
        return result;
    }
    result.written = true;
    // Set for each statement written, whatever its total, unlike the balance test described for
    // the lease letter.
    result.due = true;
    return result;
}

} // namespace kvb
