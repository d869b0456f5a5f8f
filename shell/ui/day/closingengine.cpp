#include "shell/ui/day/closingengine.h"

#include "closing/dayexport/dayexportfiles.h"
#include "closing/daily/closingnotices.h"
#include "closing/daily/closingrecord.h"
#include "closing/daily/editioncloturej.h"
#include "closing/ui/daily/dclotj.h"
#include "core/amounts/amounts.h"
#include "core/records/books/depositaccountmode.h"
#include "core/records/prefs/prefs.h"
#include "core/records/books/tdbversion.h"
#include "print/job/printjob.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "print/output/dispatch.h"
#include "reports/annex/annexcalc.h"
#include "reports/annex/annexprint.h"
#include "reports/dashboard/tdbvalues.h"
#include "shell/day/closingprints.h"
#include "transfers/notices/batchprints.h"

#include <QCheckBox>
#include <QRadioButton>

namespace kvb {

namespace {

class ProgramClosingEngine : public ClosingPrintEngine {
public:
    ClosingOptions ShowOptions() override
    {
        DClotJ dialog;
        dialog.dormantFollowUp = NewDepositAccountMode();
        dialog.Load();
        dialog.Show(platform::ui::ShowMode::Modal);
        ClosingOptions options;
        options.res = dialog.res == QLatin1String("0") ? 0 : 1;
        options.lDeb = dialog.lDeb;
        options.lFin = dialog.lFin;
        for (int option = 0; option < 3; ++option) {
            if (dialog.Option1[option].isChecked())
                options.kind = option + 1;
        }
        for (int index = 0; index < int(options.Check1.size()); ++index)
            options.Check1[index] = dialog.Check1[index].isChecked();
        dialog.Unload();
        return options;
    }

    bool ShowPrintDialog(const QString& title) override { return kvb::ShowPrintDialog(title, answer_); }
    void OpenPrintJob(const QString& title) override { kvb::OpenPrintJob(title); }
    void ClosePrintJob() override { kvb::ClosePrintJob(); }
    void DispatchPrintJob() override { kvb::DispatchPrintJob(answer_); }

    bool EditionClotureJ(int kind, const QString& first, const QString& last, const ClosingOptions& options,
                         bool duplicates) override
    {
        ClosingPrintRequest request;
        request.mode = kind;
        request.from = first;
        request.to = last;
        request.debtorList = options.Check1[1];
        request.monthNumbersList = options.Check1[2];
        request.balanceSheet = options.Check1[3];
        request.advanceEntries = options.Check1[4];
        request.dashboard = options.Check1[0];
        request.callerJob = duplicates;
        const bool printed = kvb::EditionClotureJ(request);
        dashboardPrinted_ = printed && !duplicates && request.dashboard;
        return printed;
    }

    bool JobPrinted() override { return ClosingJobPrinted(); }
    void ClearJobPrinted() override { ClearClosingJobPrinted(); }

    QString TakeClosingTitle() override
    {
        const QString title = ClosingPrintTitle();
        ClosingPrintTitle().clear();
        return title;
    }

    // Line C of the dashboard the closing prints computed (0 when they printed none).
    double LineC() override { return TdbAlertLineC(); }

    // The accounting date's dashboard computed without its comparison pass; line C is its coverage
    // of the funds held (value 109 less value 129). A missing formula file says so and gives 0.
    double ComputeLineC() override
    {
        const QString date = ReadPref(Pref::DateComptable);
        AnnexRunState& run = AnnexRun();
        const bool computeOnly = run.ComputeOnly;
        run.ComputeOnly = true;
        const bool computed =
            CalcAnnexe(GetTdbVersion(date) > 1 ? QStringLiteral("TDB_2011") : QStringLiteral("TDB"), date, QString(), 0);
        run.ComputeOnly = computeOnly;
        if (!computed)
            return 0;
        const auto& values = LayoutValues().AnnexValues;
        return RoundMtFormat(values[109] - values[129], 0);
    }
    QStringList PrintedNotices() override { return ClosingPrintedNotices(); }
    void ClearPrintedState() override
    {
        ClosingPrintedNotices().clear();
        ClosingPrintTitle().clear();
        TdbAlertLineC() = 0;
        dashboardPrinted_ = false;
    }

    void AddClojPrintFiles(const QString& title) override { kvb::AddClojPrintFiles(title); }
    // The files of the rent-management edition's day export, when the closing wrote some.
    QStringList DayExportFiles() override { return DayExportFilesToConfirm(); }

    // Only the values of the closed day's own dashboard are kept: without it the values at hand
    // belong to another computation.
    void LoadTdbValues() override
    {
        if (dashboardPrinted_)
            kvb::StoreTdbValues(QString());
        dashboardPrinted_ = false;
    }

private:
    PrintDialogAnswer answer_;
    bool dashboardPrinted_ = false;
};

} // namespace

void InstallProgramClosingEngine()
{
    static ProgramClosingEngine engine;
    InstallClosingPrintEngine(&engine);
    InstallClosingNoticesPrinter([] {
        const ClosingNotices notices = PrintAvisOpereListeForClosing();
        return ClosingNoticesRun{notices.printed, notices.nums};
    });
}

} // namespace kvb
