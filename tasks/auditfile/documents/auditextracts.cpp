#include "tasks/auditfile/documents/auditextracts.h"

#include "accounts/entrynumbers/lastentryno.h"
#include "closing/calendar/closingcalendar.h"
#include "closing/daily/editioncloturej.h"
#include "core/records/year/archivenames.h"
#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/output/pdfoutput.h"
#include "reports/dashboard/tdbfollowupprint.h"
#include "tasks/auditfile/documents/auditaccounts.h"
#include "tasks/auditfile/documents/auditnotice.h"
#include "tasks/auditfile/documents/auditlastprints.h"
#include "tasks/auditfile/documents/auditperiod.h"
#include "tasks/auditfile/documents/audityears.h"
#include "tasks/auditfile/documents/pointedentrieslist.h"

#include <QFileInfo>

namespace kvb {

namespace {

// A closed year's database, open for the time of a print.
template <typename Print>
void auditextractsOnYear(const AuditYear& year, Print print)
{
    platform::db::Database db = platform::db::Database::Open(platform::MapPath(year.path), false, true);
    try {
        print(db, year.start, year.end);
    } catch (...) {
        db.Close();
        throw;
    }
    db.Close();
}

// The print over each closed year the period reaches, then over the current year from its
// reopening date; a period ending before the reopening prints nothing for the current year.
template <typename Print>
void auditextractsOverYears(const AuditExtractPeriod& period, Print print)
{
    for (const AuditYear& year : GetDBToDo(period.start, period.end))
        auditextractsOnYear(year, print);
    const QDate start = AuditCurrentYearStart(period.start);
    if (start <= period.end)
        print(platform::db::Database(), start, period.end);
}

void auditextractsFollowUp(const QString& title, platform::db::Database db, const QDate& start, const QDate& end)
{
    TdbFollowUpRequest request;
    for (const int line : {1, 5, 6, 9}) // lines C, K, O and F
        request.lines[size_t(line)] = true;
    request.title = title;
    request.fromDate = AuditDateText(start);
    request.toDate = AuditDateText(end);
    request.database = db;
    PrintTdbFollowUp(request);
}

void auditextractsTaxJournal(platform::db::Database db, const QDate& start, const QDate& end)
{
    ClosingPrintRequest request;
    request.mode = 4;
    request.from = AuditDateText(start);
    request.to = AuditDateText(end);
    request.journalCode = QStringLiteral("70");
    request.callerJob = true;
    request.db = db;
    EditionClotureJ(request);
}

void auditextractsPointed(const AuditExtractPeriod& period, const QString& periodText)
{
    if (PrintPointedEntriesList(AuditDateText(period.start), AuditDateText(period.end)))
        return;
    AuditNotice notice;
    notice.title = QStringLiteral("Liste des écritures pointées");
    notice.period = periodText;
    notice.message = QStringLiteral("Aucune écriture pointée sur la période demandée");
    SetAuditNoticeHeader(notice, GetLastNoEcr(false, QString(), false));
    PageAucunCompte(notice);
}

// Prints the row's documents into the open job.
void auditextractsPrint(const AuditExtractRow& row, const AuditExtractPeriod& period)
{
    const QString periodText = AuditPeriodText(period.start, period.end);
    if (row.tag == QLatin1String("RBQ")) {
        ClosePrintJob();
        ClosePrintJobCopy();
        DoAddLastRBQ(period.end, true);
    } else if (row.tag == QLatin1String("SUIVI_C_K_O_F")) {
        // The follow-up's progress and question bear the row's caption.
        auditextractsOverYears(period, [&row](platform::db::Database db, const QDate& start, const QDate& end) {
            auditextractsFollowUp(row.fileLabel, db, start, end);
        });
    } else if (row.tag == QLatin1String("JOUR_SIMPLIFIEES")) {
        PrintCalendrierClotures(period.start, period.end, true, false);
    } else if (row.tag == QLatin1String("ECR_POINTEES")) {
        auditextractsPointed(period, periodText);
    } else if (row.tag == QLatin1String("JL70")) {
        auditextractsOverYears(period, auditextractsTaxJournal);
    } else if (row.tag.startsWith(QLatin1String("CPT"))) {
        PrintAuditAccountDocuments(row.tag, period.start, period.end, periodText);
    }
}

} // namespace

AuditExtractPeriod AuditExtractPeriodOf(const AuditExtractRow& row, const QDate& closedDay)
{
    AuditExtractPeriod period{ArchTextDate(row.start), ArchTextDate(row.end)};
    if (!period.start.isValid())
        period.start = QDate(ReadPref(Pref::DateComptable).right(4).toInt(), 1, 1);
    if (!period.end.isValid())
        period.end = closedDay;
    return period;
}

QString AuditExtractFileName(const AuditExtractRow& row, const AuditExtractPeriod& period)
{
    QString periodText = AuditPeriodText(period.start, period.end);
    if (row.tag == QLatin1String("RBQ"))
        periodText = QString(QStringLiteral(" au ") + AuditDateText(period.end)).replace(u'/', u'-');
    return MakePdfFileName((row.fileLabel + periodText).trimmed()) + QStringLiteral(".PDF");
}

void GenerateExtractRows(const AuditDocumentsRequest& request, const QString& sendingFolder, AuditDocumentList& list)
{
    PrintJobEngineState& engine = PrintJobEngine();
    for (const AuditExtractRow& row : request.extracts) {
        if (!row.ticked)
            continue;
        const AuditExtractPeriod period = AuditExtractPeriodOf(row, request.closedDay);
        const QString destination = sendingFolder + AuditExtractFileName(row, period);
        const bool printed = RunAuditPrint([&] {
            OpenPrintJob(request.title);
            auditextractsPrint(row, period);
            ClosePrintJob();
        });
        if (printed && ReadPrintJobFileHeader(engine.JobPath).PageCount < 1)
            continue;
        if (printed && ConvertAuditJob(destination))
            list.Produced(destination);
        else
            list.Missing(QFileInfo(platform::MapPath(destination)).fileName());
    }
}

} // namespace kvb
