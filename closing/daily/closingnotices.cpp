#include "closing/daily/closingnotices.h"

#include "closing/daily/closinglayout.h"
#include "core/files/operations/filecopy.h"
#include "core/records/recordset/hasrows.h"
#include "core/records/prefs/prefs.h"
#include "print/job/outputs/copyjob.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"

namespace kvb {

namespace {

ClosingNoticesPrinter& closingnoticesPrinter()
{
    static ClosingNoticesPrinter printer;
    return printer;
}

constexpr Pref closingnoticesCopies = Pref(252);

} // namespace

void InstallClosingNoticesPrinter(ClosingNoticesPrinter printer)
{
    closingnoticesPrinter() = std::move(printer);
}

QStringList& ClosingPrintedNotices()
{
    static QStringList nums;
    return nums;
}

void PrintClosingNotices(ClosingRun& run)
{
    if (!closingnoticesPrinter() || ReadPref(Pref::AbonneCdcnetEdi) != QLatin1String("1"))
        return;
    if (!MainDbHasRows(QStringLiteral("SELECT TOP 1 NUM FROM VRTVALID WHERE NCLOT=0 OR NCLOT IS NULL"))
        && ReadPref(closingnoticesCopies) != QLatin1String("1"))
        return;
    run.EnsureJob();
    PrintJobEngineState& engine = PrintJobEngine();
    const int closingPages = engine.PageCounter;
    ClosePrintJob();
    ClosePrintJobCopy();
    CopyFileWhole(engine.JobPath, engine.ClotJobFile);
    const ClosingNoticesRun notices = closingnoticesPrinter()();
    ClosingPrintedNotices() += notices.nums;
    if (notices.printed > 0) {
        CopyFileWhole(engine.ClotJobFile, engine.CopyJobFile);
        ReopenPrintJobCopy();
        ReopenPrintJob();
        SeekPrintJobCopyPage(closingPages);
        CopyPrintJobPages(1, engine.PageCounter, false);
        ClosePrintJobCopy();
        ClosePrintJob();
        CopyFileWhole(engine.CopyJobFile, engine.JobPath);
    } else {
        // Nothing printed: the closing's pages come back as they were set aside.
        CopyFileWhole(engine.ClotJobFile, engine.JobPath);
    }
    ReopenPrintJob();
}

} // namespace kvb
