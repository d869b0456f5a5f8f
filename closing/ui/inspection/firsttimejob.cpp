#include "closing/ui/inspection/firsttimejob.h"

#include "closing/daily/chequesportfolio.h"
#include "closing/daily/closingrecord.h"
#include "core/records/year/maindb.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "core/settings/globalsettings.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"
#include "reports/ui/reportentries.h"

#include <QDate>
#include <QFile>
#include <QList>

namespace kvb {

namespace {

const QString firstDateFormat = QStringLiteral("dd/MM/yyyy");

// The archived print of a closing brought back as the job file, its pages added to the copy job.
void firstAppendArchived(int number, const QString& ending)
{
    if (!RestoreClojPrintFile(number, ending)) {
        platform::ui::MsgBox(QStringLiteral("Cette édition n'existe plus dans l'archive !"), platform::ui::vbInformation,
                             Settings().ProgramTitle);
        return;
    }
    const PrintJobHeader header = OpenPrintJobForRead();
    CopyPrintJobPages(1, header.PageCount, false);
    ClosePrintJob();
}

QString firstDashboardOf(const QString& date)
{
    const int version = GetTdbVersion(date);
    return version == 2 ? QStringLiteral("TDB_2011") : version == 1 ? QStringLiteral("TDB") : QStringLiteral("1144");
}

// The dashboard of the date's version; the old one followed by its working-capital analysis.
bool firstDashboard(const QString& date)
{
    LayoutValues().AnnexDate = date;
    const QString document = firstDashboardOf(date);
    bool status = CalcAnnexe(document, date, QString(), 0, MainDb());
    if (status && document == QLatin1String("1144"))
        status = CalcAnnexe(QStringLiteral("2233"), date, QString(), 0, MainDb());
    return status;
}

bool firstBalance(const QString& date)
{
    int accountType = 1;
    return PrintBalance(2, accountType, false, 1, 0, QString(), date);
}

} // namespace

bool BuildFirstTimeJob(const FirstTimeChoices& choices, const QString& lastClosedDay, const QString& caption)
{
    PrintJobEngineState& engine = PrintJobEngine();
    QList<int> closings;
    platform::db::Recordset rs = MainDb().OpenRecordset(QStringLiteral("SELECT NUM FROM CLOJ WHERE [DATE]=? ORDER BY NOECR"),
                                                        platform::db::dbOpenSnapshot,
                                                        {QDate::fromString(lastClosedDay, firstDateFormat)});
    for (; !rs.Eof(); rs.MoveNext())
        closings << int(rs.Value("NUM").number());
    rs.Close();

    OpenPrintJob(caption);
    OpenPrintJobCopy(caption);
    ClosePrintJob();
    for (int number : closings) {
        if (choices.closingPrints)
            firstAppendArchived(number, QStringLiteral("-OBLI.IMP"));
        if (choices.closedDayCheques)
            firstAppendArchived(number, QStringLiteral("-CHQ.IMP"));
    }

    OpenPrintJob(caption);
    bool status = true;
    if (choices.closedDayDashboard) {
        AnnexRun().DetailMode = true;
        status = firstDashboard(lastClosedDay);
        AnnexRun().DetailMode = false;
    }
    if (status && choices.closedDayBalance)
        status = firstBalance(lastClosedDay);
    if (status && choices.currentBalance)
        status = firstBalance(QString());
    const QString accountingDate = ReadPref(Pref::DateComptable);
    if (status && (choices.currentDashboard || choices.currentBreakdown)) {
        AnnexRun().DetailMode = choices.currentBreakdown;
        status = firstDashboard(accountingDate);
        AnnexRun().DetailMode = false;
    }
    if (status && choices.currentCheques)
        PrintChequesPortefeuille(QStringLiteral("ARRÊTÉ DE CAISSE AU ") + QString(accountingDate).replace(u'/', u'.'));

    CopyPrintJobPages(1, engine.PageCounter, false);
    ClosePrintJob();
    ClosePrintJobCopy();
    const QString job = platform::MapPath(engine.JobPath);
    QFile::remove(job);
    QFile::copy(platform::MapPath(engine.CopyJobFile), job);
    return status;
}

} // namespace kvb
