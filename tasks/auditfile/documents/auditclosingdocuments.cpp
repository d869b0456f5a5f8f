/*
 * Makes the four PDF files of the first sending. GenerateFirstSending runs DoTrait1 once per step
 * inside RunAuditPrint and lets the document list judge by the file made. DoTrait1 fills the job
 * at the shared job path according to the step: closing pages gathered through the copy job,
 * balances printed straight into it, or reconciliation prints appended once it is closed.
 * ConvertAuditJob then turns that job into the PDF.
 */
#include "tasks/auditfile/documents/auditclosingdocuments.h"

#include "accounts/records/classtable.h"
#include "accounts/records/rowvalues.h"
#include "closing/daily/closingrecord.h"
#include "core/records/year/maindb.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "tasks/auditfile/documents/auditperiod.h"
#include "tasks/auditfile/documents/auditlastprints.h"
#include "tasks/auditfile/documents/auditreports.h"

#include <QFile>

namespace kvb {

namespace {

const QString auditclosingDashboardMark = QStringLiteral("TABLEAU DE BORD");

QList<int> auditclosingNumbers(const QDate& closedDay)
{
    QList<int> numbers;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CLOJ WHERE [DATE]=? ORDER BY NOECR"),
                                                        platform::db::dbOpenSnapshot, {closedDay});
    for (; !rs.Eof(); rs.MoveNext())
        numbers << int(RowNumber(rs, "NUM"));
    rs.Close();
    return numbers;
}

// The kept pages of each closing of the day, in entry order, gathered in the copy job.
void auditclosingEditions(const QDate& closedDay)
{
    for (const int number : auditclosingNumbers(closedDay)) {
        // A closing whose print is gone is announced and skipped; the others still go into the
        // document.
        if (!RestoreClojPrint(number)) {
            platform::ui::MsgBox(QStringLiteral("Cette édition n'existe plus dans l'archive !"), platform::ui::vbInformation,
                                 Settings().ProgramTitle);
            continue;
        }
        const int last = AuditClosingKeptPages(PrintJobEngine().JobPath);
        OpenPrintJobForRead();
        CopyPrintJobPages(1, last, false);
        ClosePrintJob();
    }
}

void auditclosingBalance(int accountType, const QDate& closedDay)
{
    if (AuditReports().printBalance)
        AuditReports().printBalance(accountType, AuditDateText(closedDay));
}

} // namespace

QStringList AuditFirstSendingNames(const QString& closedDay)
{
    const QString at = QStringLiteral(" au ") + closedDay + QStringLiteral(".PDF");
    return {QStringLiteral("Etats de clôture jounalière") + at, QStringLiteral("Balance des comptes généraux") + at,
            QStringLiteral("Balance(s) des comptes clients") + at,
            QStringLiteral("Derniers états de rapprochements bancaires validés") + at};
}

int AuditClosingKeptPages(const QString& jobPath)
{
    PrintJobReader reader(jobPath);
    const int pages = reader.header().PageCount;
    for (int page = 1; page <= pages; ++page) {
        for (const PrintJobRecord& record : reader.page(page)) {
            // The first page with the mark decides: found on page 6 of 20 it gives 10, on page 18
            // it gives 20.
            if (record.Kind == PrintJobKind::Text && record.text().contains(auditclosingDashboardMark))
                return std::min(pages, page + 4);
        }
    }
    return pages;
}

void DoTrait1(const QString& destination, int step, const QDate& closedDay, const QString& title)
{
    PrintJobEngineState& engine = PrintJobEngine();
    // Leaves a closed job at the job path and the copy job open. Steps 2 and 3 open the job again
    // to print, while step 4 needs it closed for DoAddLastRBQ.
    OpenPrintJob(title);
    OpenPrintJobCopy(title);
    ClosePrintJob();
    switch (step) {
    case 1:
        auditclosingEditions(closedDay);
        break;
    case 2:
        OpenPrintJob(title);
        auditclosingBalance(1, closedDay);
        break;
    case 3:
        OpenPrintJob(title);
        for (int i = 1; i <= ClassCount(); ++i) {
            // Type 1 being the general accounts, the class at position i has type i + 1: the first
            // class gives 2.
            if (ClassAt(i).Code().startsWith(QLatin1String("41")))
                auditclosingBalance(i + 1, closedDay);
        }
        break;
    default: break;
    }
    ClosePrintJob();
    ClosePrintJobCopy();
    if (step == 1) {
        // The gathered pages are in the copy job, so its file takes the job's place once both are
        // closed. QFile::copy does not overwrite, hence the removal first.
        const QString job = platform::MapPath(engine.JobPath);
        QFile::remove(job);
        QFile::copy(platform::MapPath(engine.CopyJobFile), job);
    } else if (step == 4) {
        DoAddLastRBQ(closedDay, false);
    }
    ConvertAuditJob(destination);
}

void GenerateFirstSending(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list)
{
    // A slash in the date would split the file name into folders.
    const QString day = AuditDateText(request.closedDay).replace(u'/', u'-');
    const QStringList names = AuditFirstSendingNames(day);
    for (int step = 1; step <= 4; ++step) {
        const QString destination = sendingFolder + names.at(step - 1);
        // An old file left here would be taken for a new document if the printing failed.
        QFile::remove(platform::MapPath(destination));
        RunAuditPrint([&] { DoTrait1(destination, step, request.closedDay, request.title); });
        list.Take(destination);
    }
}

} // namespace kvb
