/*
 * Runs the farm invoicing from the dialog's answers to the finished document of letters.
 * RunFarmInvoicing settles the period against the last invoicing date, kept in preference 112,
 * then goes through conversion, indexation and adjustments before it computes a single invoice. It
 * works on a list of leases read beforehand, and for each due lease writes the invoice first and
 * then its letter. In a duplicate run the invoices are not computed and the last invoicing date is
 * left alone. FarmLeaseDue and FarmRunDate hold the period rules.
 */
#include "farm/invoicing/farminvoicingrun.h"

#include "accounts/records/rowvalues.h"
#include "core/leases/farmperiods.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "farm/farmprogress.h"
#include "farm/invoices/leaseinvoice.h"
#include "farm/letters/farmleaseletter.h"
#include "platform/db/values/daoconstants.h"
#include "platform/os/paths/programfolders.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/vb/variant/conversions.h"
#include "print/letters/rtf/rtfoutput.h"

#include <QDir>
#include <QFile>

namespace kvb::farm {

namespace {

using platform::db::Recordset;
using namespace platform::ui;

const QString farmrunTitle = QStringLiteral("Facturation");

// "YYYYMM" of a period or date: its last four characters, then the month before them.
QString farmrunKey(const QString& text)
{
    // "03/2024" and "15/03/2024" both give "202403", so periods and dates compare as text in order
    // of time. An empty text gives "", which sorts before any period.
    return text.right(4) + text.right(7).left(2);
}

// Gives -1 for an empty code and also for one DEPARTEMENT does not have;
// FarmLeaseOutsideDepartment takes -1 as no filter.
qint32 farmrunDepartment(const QString& nodep)
{
    if (nodep.trimmed().isEmpty())
        return -1;
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM DEPARTEMENT WHERE NODEP=?"), platform::db::dbOpenSnapshot,
                                          {nodep.trimmed()});
    const qint32 num = rs.Eof() ? -1 : qint32(RowNumber(rs, "NUM"));
    rs.Close();
    return num;
}

bool farmrunHasUncomputed(const QString& key)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUMBAIL FROM FACTSANSTF WHERE PERIODE=?"), platform::db::dbOpenSnapshot,
                                          {key});
    const bool found = !rs.Eof();
    rs.Close();
    return found;
}

// The outcome of the questions. go starts false, so returning {} or an untouched value cancels the
// run; duplicates means letters only, from the invoices already stored.
struct FarmRunStart {
    bool go = false;
    bool duplicates = false;
};

// Steps 3 and 4: where the period stands against the last invoicing, and the user's choices.
FarmRunStart farmrunPosition(const QString& period, const QString& last, bool byDay)
{
    FarmRunStart start;
    const QString requested = farmrunKey(period);
    const QString lastKey = farmrunKey(last);
    // A period before the last invoicing can only be reprinted, never computed again.
    if (requested < lastKey) {
        if (MsgBox(QStringLiteral("La période de facturation demandée est antérieure à la dernière facturation générée.\r"
                                  "Voulez-vous obtenir des duplicatas ?"),
                   vbYesNo | vbInformation, farmrunTitle) != vbYes)
            return start;
        start.go = true;
        start.duplicates = true;
        return start;
    }
    start.go = true;
    // Going past the last period closes it for calculation, so the user confirms, with No as the
    // default button. The question on land taxes comes first, and only when the last period still
    // has leases listed without them.
    if (requested > lastKey) {
        if (farmrunHasUncomputed(lastKey)
            && MsgBox(QStringLiteral("Attention !\r\rLes taxes foncières n'avaient pas été calculées sur l'ensemble des baux lors de "
                                     "la facturation précédente.\r\rVoulez-vous vraiment lancer une nouvelle facturation sans "
                                     "recalculer la précédente ?"),
                      vbYesNo | vbDefaultButton2 | vbInformation, farmrunTitle) != vbYes)
            return {};
        if (MsgBox(QStringLiteral("Attention !\r\rLes échéances précédentes ne pourront plus être calculées, mais les factures "
                                  "pourront toujours être imprimées (duplicatas).\r\rVoulez-vous vraiment générer les factures "
                                  "pour l'échéance ")
                       + period + QStringLiteral(" ?"),
                   vbYesNo | vbDefaultButton2 | vbInformation, farmrunTitle) != vbYes)
            return {};
    }
    // last is stored as a full date, so by period only its "MM/YYYY" is compared. By day the whole
    // date counts: with "01/03/2024" last, "15/03/2024" has the same key but is not the same day,
    // and the run goes on without a question.
    const bool same = byDay ? period == last : period == last.right(7);
    if (same) {
        const int answer = MsgBox(QStringLiteral("La période de facturation demandée est identique à la dernière facturation générée :\r\r"
                                                 "     - Cliquez dans 'Oui' pour regénérer les calculs,\r"
                                                 "     - Cliquez dans 'Non' pour obtenir les duplicatas, sans regénérer les calculs,\r"
                                                 "     - Dans les autres cas, cliquez dans 'Annuler'."),
                                  vbYesNoCancel | vbDefaultButton2 | vbQuestion, farmrunTitle);
        if (answer == vbCancel)
            return {};
        // Yes computes again; No keeps the stored invoices and only makes the letters.
        start.duplicates = answer == vbNo;
    }
    return start;
}

void farmrunConvert(const QString& period, bool byDay)
{
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT BAILFERM.* FROM BAILFERM,CPT WHERE NUMLOC=CPT.NUM ORDER BY CPT.LIB,NOBAIL"),
                                          platform::db::dbOpenSnapshot);
    // The due leases are collected and the recordset closed before CalculLoyerDenrees is called on
    // them. Each is converted for its own leasePeriod, which by day can differ from the typed
    // date.
    QList<QPair<qint32, QString>> due;
    for (; !rs.Eof(); rs.MoveNext()) {
        QString leasePeriod;
        if (FarmLeaseDue(rs, period, byDay, &leasePeriod))
            due.append({qint32(RowNumber(rs, "NUM")), leasePeriod});
    }
    rs.Close();
    for (const auto& [lease, leasePeriod] : due)
        CalculLoyerDenrees(lease, leasePeriod);
}

// What the run needs of a lease, copied out of the recordset so that the loop can look ahead to
// the tenant's next leases.
struct FarmRunLease {
    qint32 num = 0;
    qint32 tenant = 0;
    QString nobail;
    QString period;     // "" when not due
    QString dueDate;    // the lease's invoicing date in the run's month
    bool skipped = false;
    bool ended = false;
    int nini = 0; // 1 when the office collects the rents
};

// Reads the leases in printing order: the collected ones first, then by name of tenant or owner,
// then by number. RunFarmInvoicing depends on this order, both for its two piles and for grouping,
// which only joins leases of a tenant that follow one another. Leases not due or outside the
// department stay in the list, marked as such.
QList<FarmRunLease> farmrunLeases(const FarmInvoicingOptions& options, qint32 department, bool byDay, const QString& runDate)
{
    const QString sort = options.byOwner ? QStringLiteral("CPT2.LIB") : QStringLiteral("CPT1.LIB");
    Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT BAILFERM.* FROM BAILFERM,CPT AS CPT1, CPT AS CPT2 WHERE NUMLOC=CPT1.NUM "
                                                         "AND NUMPROP=CPT2.NUM ")
                                              + (options.group ? QStringLiteral("AND TERMINE <> 1 ") : QString())
                                              + QStringLiteral("ORDER BY NINI DESC,") + sort + QStringLiteral(",NOBAIL"),
                                          platform::db::dbOpenSnapshot);
    QList<FarmRunLease> leases;
    const QString month = runDate.right(7);
    for (; !rs.Eof(); rs.MoveNext()) {
        FarmRunLease lease;
        lease.num = qint32(RowNumber(rs, "NUM"));
        lease.tenant = qint32(RowNumber(rs, "NUMLOC"));
        lease.nobail = RowText(rs, "NOBAIL");
        lease.ended = RowNumber(rs, "TERMINE") == 1;
        lease.nini = int(RowNumber(rs, "NINI"));
        lease.skipped = FarmLeaseOutsideDepartment(rs, department);
        if (FarmLeaseDue(rs, options.period, byDay, &lease.period))
            lease.dueDate = GetDateFactFerm(RowText(rs, "MOISFACT"), RowText(rs, "JOURSFACT"), month);
        else
            lease.period.clear();
        leases.append(lease);
    }
    rs.Close();
    return leases;
}

// Used for the current lease and for the look-ahead alike; the two must agree, or a group could
// wait for a last lease that never comes.
bool farmrunInvoiced(const FarmRunLease& lease)
{
    return !lease.skipped && !lease.period.isEmpty();
}

} // namespace

bool FarmLeaseDue(const Recordset& lease, const QString& runPeriod, bool byDay, QString* period)
{
    // An ended lease returns before period is written, so the caller's text is left as it was.
    if (RowNumber(lease, "TERMINE") == 1)
        return false;
    // By period, the lease's own period is worked out from the first day of the month.
    const QString date = byDay ? runPeriod : QStringLiteral("01/") + runPeriod;
    const QString leasePeriod = GetPeriodeFactFerm(int(RowNumber(lease, "PERFACT")), RowText(lease, "MOISFACT"), date);
    if (period)
        *period = leasePeriod;
    // By day, the lease is due when its invoicing date in that month is exactly the run's day; the
    // period is handed back but does not decide.
    if (byDay)
        return GetDateFactFerm(RowText(lease, "MOISFACT"), RowText(lease, "JOURSFACT"), runPeriod.right(7)) == runPeriod;
    return leasePeriod == runPeriod;
}

bool FarmLeaseOutsideDepartment(const Recordset& lease, qint32 department)
{
    if (department == -1)
        return false;
    // One line in another department is enough to leave the lease out. Slots at 0 or below are
    // ignored, so a lease with no department at all is kept.
    for (int i = 1; i <= 6; ++i) {
        const qint32 dep = qint32(RowNumber(lease, QStringLiteral("NUMDEP%1").arg(i).toLatin1().constData()));
        if (dep > 0 && dep != department)
            return true;
    }
    return false;
}

QString FarmRunDate(const QString& period, bool byDay)
{
    if (byDay)
        return period;
    const int month = period.left(2).toInt();
    // Preferences 121 to 132 hold the day for January to December. For "03/2024", a 5 in
    // preference 123 gives "05/03/2024".
    const int day = int(platform::Val(ReadPref(Pref(120 + month))));
    return QStringLiteral("%1/").arg(day, 2, 10, QChar(u'0')) + period;
}

FarmInvoicingResult RunFarmInvoicing(const FarmInvoicingOptions& options, const FarmInvoicingHooks& hooks)
{
    FarmInvoicingResult result;
    UncomputedCommuneList uncomputed;
    const bool byDay = platform::Val(ReadPref(Pref(181))) == 1;
    // Read before preference 112 is overwritten, both to place the period and to put the old date
    // back if the run produces nothing.
    const QString previous = ReadPref(Pref(112));
    if (options.period.isEmpty())
        return result;
    const qint32 department = farmrunDepartment(options.department);
    const FarmRunStart start = farmrunPosition(options.period, previous, byDay);
    if (!start.go)
        return result;
    result.duplicates = start.duplicates;
    if (options.convert)
        farmrunConvert(options.period, byDay);
    // Housing rents are checked before farm rents. A hook that is not set counts as a yes; a
    // refusal ends the run before any invoice, but a conversion already made stays.
    for (int kind : {2, 1}) {
        if (hooks.indexation && !hooks.indexation(options.period, kind, options.department))
            return result;
    }

    const QString runDate = FarmRunDate(options.period, byDay);
    if (!start.duplicates)
        WritePref(Pref(112), runDate);
    const QList<FarmRunLease> leases = farmrunLeases(options, department, byDay, runDate);
    if (leases.isEmpty() || (hooks.adjustments && !hooks.adjustments(runDate)))
        return result;

    RtfOutputDoc doc;
    if (!OpenRtfOutput(doc))
        return result;
    ResetFarmLetterGroup();
    // One work file serves for each letter in turn, so a letter has to be appended to doc before
    // the next one is made.
    const QString work = QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("tmp.rtf"));
    int group = 0;
    int previousNini = 0;
    {
        // The enclosing block ends the progress object before the message boxes below are shown.
        FarmProgress progress(QStringLiteral("Facturation fermages"));
        for (qsizetype i = 0; i < leases.size(); ++i) {
            const FarmRunLease& lease = leases.at(i);
            progress.Step(i, leases.size(), QStringLiteral("Préparation des factures - "));
            // The leases the office collects and the others go out as two separate piles.
            if (!lease.skipped && !lease.ended) {
                // No break before the first letter, which would leave a blank page at the top.
                if (result.letters > 0 && lease.nini != previousNini)
                    AppendRtfPageBreak(doc);
                previousNini = lease.nini;
            }
            if (!farmrunInvoiced(lease))
                continue;
            bool last = false;
            // Looks for another lease of the same tenant to invoice further on. With three due
            // leases, group is 1, then 2, and stays 2 on the third, which is last; a tenant with a
            // single lease has group 0 and is last at once. Skipped or undue leases in between do
            // not end the search, but another tenant does.
            if (options.group) {
                last = true;
                for (qsizetype j = i + 1; j < leases.size() && leases.at(j).tenant == lease.tenant; ++j) {
                    if (farmrunInvoiced(leases.at(j))) {
                        ++group;
                        last = false;
                        break;
                    }
                }
            } else {
                group = kFarmLetterSingle;
            }
            // The invoice has to be stored before LettreBailFerm is called for the lease. A
            // duplicate run skips this step, so its invoices count stays 0.
            if (!start.duplicates) {
                FactureBailFerm(lease.num, lease.period, uncomputed);
                ++result.invoices;
            }
            FarmLeaseLetterRequest request;
            request.lease = lease.num;
            request.outputPath = work;
            request.mode = options.layout == 2 ? FarmLetterInvoiceWithTax : FarmLetterInvoice;
            request.dueDate = lease.dueDate;
            request.addTenantBalance = !start.duplicates;
            request.lastOfGroup = last;
            request.groupIndex = group;
            const FarmLeaseLetterResult letter = LettreBailFerm(request);
            if (!letter.fault.isEmpty())
                result.leftOut << lease.nobail + QStringLiteral(" : ") + letter.fault;
            // A tenant's last lease ends its group whatever its own balance.
            const bool append = options.group ? last && letter.written && letter.tenantTotal != 0 : letter.written && letter.due;
            // The next tenant must start counting from 0, even when this one's letter is not
            // appended.
            if (options.group && last)
                group = 0;
            // Letters are numbered from 1, and only those that go into the document are counted.
            if (append)
                AppendRtfLetter(doc, work, ++result.letters);
        }
    }
    CloseRtfDoc(doc);
    // With no letter the document holds nothing to read; it is closed first, then removed.
    if (result.letters == 0) {
        QFile::remove(doc.path);
        MsgBox(QStringLiteral("Il n'y a pas de facture à cette échéance !"), vbInformation, farmrunTitle);
        // Restored only when nothing was computed: the leases without land tax of this run
        // belong to its date.
        if (result.invoices == 0 && !start.duplicates)
            WritePref(Pref(112), previous);
    } else {
        result.document = doc.path;
    }
    // A letter that could not be made does not stop the run; the lease numbers and reasons are
    // shown together at the end.
    if (!result.leftOut.isEmpty())
        MsgBox(QStringLiteral("Les courriers des baux suivants n'ont pas pu être produits :\r") + result.leftOut.join(u'\r'), vbExclamation,
               farmrunTitle);
    if (!result.document.isEmpty() && hooks.showDocument)
        hooks.showDocument(result.document);
    // A run that computed invoices replaces the period's list even when it is now empty: the
    // communes of an earlier run of the same period may have been computed this time.
    if (!uncomputed.IsEmpty() || result.invoices > 0)
        SetFactSansTF(-1, farmrunKey(ReadPref(Pref(112))), uncomputed);
    if (!uncomputed.IsEmpty() && hooks.showUncomputed)
        hooks.showUncomputed(uncomputed.Text());
    return result;
}

} // namespace kvb::farm
