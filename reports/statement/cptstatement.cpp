#include "reports/statement/cptstatement.h"

#include "core/records/prefs/prefs.h"
#include "platform/os/paths/paths.h"
#include "platform/uiservices/dialogservice.h"
#include "platform/uiservices/hourglass.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "reports/statement/statementcancel.h"
#include "reports/statement/statementpass.h"
#include "reports/statement/statementselection.h"

#include <QFile>
#include <algorithm>
#include <iterator>

namespace kvb {

namespace {

// The dry run writes into the engine's dummy job; the job path, the start time and the orientation
// of the caller's job are put back whatever happens.
class CptstatementDummyJob {
public:
    CptstatementDummyJob()
        : engine_(PrintJobEngine()),
          path_(engine_.JobPath),
          start_(engine_.JobStartTime),
          orientation_(engine_.PageOrientation)
    {
        engine_.JobPath = engine_.DummyJobFile;
    }

    ~CptstatementDummyJob()
    {
        try {
            if (engine_.JobHandle != 0)
                ClosePrintJob();
        } catch (...) {
            // The dummy job is thrown away: a failure to close it changes nothing printed.
        }
        QFile::remove(platform::MapPath(engine_.DummyJobFile));
        engine_.JobPath = path_;
        engine_.JobStartTime = start_;
        engine_.PageOrientation = orientation_;
    }

    CptstatementDummyJob(const CptstatementDummyJob&) = delete;
    CptstatementDummyJob& operator=(const CptstatementDummyJob&) = delete;

private:
    PrintJobEngineState& engine_;
    QString path_;
    QDateTime start_;
    qint16 orientation_;
};

// The errors of a job file that cannot be made, written or found.
bool cptstatementIsFileError(const platform::Error& error)
{
    static constexpr int fileErrors[] = {52, 53, 55, 57, 61, 67, 68, 70, 71, 75, 76};
    return std::find(std::begin(fileErrors), std::end(fileErrors), error.number()) != std::end(fileErrors);
}

// The dry run into the dummy job, with the cancellation pairs matched after it; "" when done, else
// why its job file failed. The caller's job path is back in force on return.
QString cptstatementDryRun(StatementData& data)
{
    CptstatementDummyJob dummy;
    try {
        OpenPrintJob(data.title);
        StatementPass(data, false).Run();
    } catch (const platform::Error& error) {
        if (!cptstatementIsFileError(error))
            throw;
        return error.description();
    }
    if (platform::Val(ReadPref(Pref::DesactiverMasquerAnnulation)) == 1)
        MatchStatementCancellations(data);
    return QString();
}

void cptstatementCloseArchive(StatementData& data)
{
    if (!data.archive.isNothing() && data.archive.IsOpen())
        data.archive.Close();
    data.archive = platform::db::Database();
    data.sources.clear();
}

} // namespace

void PrintCptStatement(qint32 cptNum, qint16 jobMode, const QString& selection, bool earlierYear,
                       const QString& dateFrom, const QString& dateTo, bool withArchive, bool statementMode,
                       double feeGrouping, bool showProgress)
{
    platform::ui::Hourglass busy;
    StatementData data;
    data.request = StatementRequest{cptNum,      jobMode,       selection,           earlierYear, dateFrom, dateTo,
                                    withArchive, statementMode, int(feeGrouping), showProgress};
    PrintJobEngineState& engine = PrintJobEngine();
    const bool callerJobOpen = engine.JobHandle != 0;
    if (jobMode != -1 && callerJobOpen)
        ClosePrintJob();
    try {
        ReadStatementData(data);
        const QString failure = cptstatementDryRun(data);
        if (!failure.isEmpty()) {
            cptstatementCloseArchive(data);
            // The caller's job goes on as it was, without the statement.
            if (jobMode == 0 && callerJobOpen)
                ReopenPrintJob();
            platform::ui::SetHourglass(false);
            platform::ui::MsgBox(QStringLiteral("Impossible de préparer l'impression : le fichier d'impression "
                                                "provisoire n'a pas pu être écrit.\r(") +
                                     failure + QStringLiteral(")\rRien n'a été imprimé."),
                                 platform::ui::vbExclamation, data.title);
            return;
        }
        PrintDialogAnswer answer;
        if (jobMode != 0) {
            platform::ui::SetHourglass(false);
            if (!ShowPrintDialog(data.title, answer)) {
                cptstatementCloseArchive(data);
                return;
            }
            OpenPrintJob(data.title);
        } else {
            ReopenPrintJob();
        }
        // The print lays out the rows the dry run read, so that its pages are the ones counted.
        StatementPass pass(data, true);
        if (pass.Run() == 0)
            pass.EmptyPage();
        cptstatementCloseArchive(data);
        if (jobMode != 0) {
            ClosePrintJob();
            DispatchPrintJob(answer);
        }
    } catch (...) {
        cptstatementCloseArchive(data);
        throw;
    }
}

} // namespace kvb
