#include "print/job/printjobstate.h"

#include "platform/os/paths/programfolders.h"
#include "print/output/machineprinters.h"

#include <QDir>

namespace kvb {

PrintJobEngineState& PrintJobEngine()
{
    static PrintJobEngineState state;
    return state;
}

ArchiveCaptureState& ArchiveCapture()
{
    static ArchiveCaptureState state;
    return state;
}

QString CurrentPrinterDeviceName()
{
    const QString& chosen = PrintJobEngine().PrinterDeviceName;
    return chosen.isEmpty() ? InstalledMachinePrinters().DefaultName() : chosen;
}

void InitPrintJobPaths()
{
    const QDir work(platform::ProgramFolders::work());
    PrintJobEngineState& engine = PrintJobEngine();
    engine.DefaultJobFile = work.filePath(QStringLiteral("prJob.tmp"));
    engine.CopyJobFile = work.filePath(QStringLiteral("prJobCopy.tmp"));
    engine.DupliJobFile = work.filePath(QStringLiteral("prJobDupli.tmp"));
    engine.DummyJobFile = work.filePath(QStringLiteral("prJobDummy.tmp"));
    engine.ClotJobFile = work.filePath(QStringLiteral("prJobClot.tmp"));
    engine.JobPath = engine.DefaultJobFile;
}

} // namespace kvb
