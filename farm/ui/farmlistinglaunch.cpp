#include "farm/ui/farmlistinglaunch.h"

#include "core/dialogs/questiondialog.h"
#include "core/files/progresswindow.h"
#include "core/records/prefs.h"
#include "farm/invoicing/farminvoicelisting.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb::farm {

void LaunchFarmInvoiceListing(const QString& caption)
{
    const bool byDay = platform::Val(ReadPref(Pref(181))) == 1;
    const QString last = ReadPref(Pref(112));
    QuestionDialog& question = LoadDQuestDiv();
    question.init(38, false);
    question.SetText(QStringLiteral("Text1(65)"), byDay ? last : last.right(7));
    question.SetCaption(caption);
    question.ShowModal();
    QString period;
    FarmListingSort sort = FarmListingSort::Tenant;
    FarmListingFilter filter = FarmListingFilter::All;
    if (question.retVal == 1) {
        period = question.Text(QStringLiteral("Text1(65)")).trimmed();
        sort = FarmListingSort(qMax(0, question.ListIndex(QStringLiteral("Combo1(5)"))) + 1);
        filter = FarmListingFilter(qMax(0, question.ListIndex(QStringLiteral("Combo1(6)"))) + 1);
    }
    UnloadDQuestDiv();
    if (period.isEmpty())
        return;
    const QString title = QStringLiteral("Listing de facturation");
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress)
        progress->ShowCancellable(title);
    bool stopped = false;
    const QList<FarmListingLine> lines = FarmInvoiceListingLines(period, sort, filter, [&](qint64 done, qint64 total) {
        if (progress == nullptr)
            return true;
        if (progress->StopRequested()) {
            stopped = true;
            return false;
        }
        progress->SetText(QStringLiteral("Préparation des factures - ")
                          + platform::Format(total > 0 ? double(done) / double(total) : 0.0, QStringLiteral("##0.00 %")));
        return true;
    });
    if (progress)
        progress->Unload();
    if (stopped || lines.isEmpty())
        return;
    PrintFarmInvoiceListing(FarmInvoiceListingSubtitle(period, sort, filter), sort, lines);
    DispatchPrintJob(answer);
}

} // namespace kvb::farm
