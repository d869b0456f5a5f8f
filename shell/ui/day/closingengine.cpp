#include "shell/ui/day/closingengine.h"

#include "closing/daily/closingrecord.h"
#include "closing/daily/editioncloturej.h"
#include "closing/ui/dclotj.h"
#include "core/records/depositaccountmode.h"
#include "print/job/printjob.h"
#include "print/output/dispatch.h"
#include "shell/day/closingprints.h"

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
        request.advanceEntries = options.Check1[4];
        request.callerJob = duplicates;
        return kvb::EditionClotureJ(request);
    }

    bool JobPrinted() override { return ClosingJobPrinted(); }
    void ClearJobPrinted() override { ClearClosingJobPrinted(); }

    QString TakeClosingTitle() override
    {
        const QString title = ClosingPrintTitle();
        ClosingPrintTitle().clear();
        return title;
    }

    // Line C comes from the monthly dashboard's computation, which the closing prints do not run
    // yet: a day without that figure counts as covered.
    double LineC() override { return 0; }
    double ComputeLineC() override { return 0; }
    // The closing prints no notice of executed transfers yet.
    QStringList PrintedNotices() override { return {}; }
    void ClearPrintedState() override { ClosingPrintTitle().clear(); }

    void AddClojPrintFiles(const QString& title) override { kvb::AddClojPrintFiles(title); }
    // The day-export files are written only by the property-management edition's export.
    QStringList DayExportFiles() override { return {}; }

private:
    PrintDialogAnswer answer_;
};

} // namespace

void InstallProgramClosingEngine()
{
    static ProgramClosingEngine engine;
    InstallClosingPrintEngine(&engine);
}

} // namespace kvb
