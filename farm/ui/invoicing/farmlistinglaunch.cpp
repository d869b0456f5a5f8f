/*
 * Both launchers take their criteria from one question panel, then collect data under a progress
 * window that can interrupt the work. An empty period is the common sign of giving up and ends
 * either launcher. The progress window lives in an inner block, so it is closed before the result
 * is printed or shown.
 */
#include "farm/ui/invoicing/farmlistinglaunch.h"

#include "core/dialogs/questiondialog.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "farm/invoicing/farminvoicelisting.h"
#include "farm/invoicing/farmstatementrun.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/letters/rtf/rtfoutput.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

namespace kvb::farm {

namespace {

struct FarmPeriodAnswer {
    QString period;  // "" when given up
    int sort = 1;    // 1 by tenant, 2 by owner
    int filter = 1;  // 1 all, 2 collected, 3 neither collected nor reminded
    bool detail = false;
};

FarmPeriodAnswer farmlaunchAsk(const QString& caption, bool statements)
{
    const bool byDay = platform::Val(ReadPref(Pref(181))) == 1;
    const QString last = ReadPref(Pref(112));
    QuestionDialog& question = LoadDQuestDiv();
    question.init(38, false);
    if (statements) {
        question.SetVisible(QStringLiteral("Check4"), true);
        // Drops the three dots of a menu caption: "Relevés de facturation..." becomes "Relevés de
        // facturation". The caption must have at least three characters, as chopped() requires.
        question.SetText(QStringLiteral("Frame1(38)"), caption.chopped(3).trimmed());
        question.SetListIndex(QStringLiteral("Combo1(5)"), 1);
    }
    // Proposes the last date kept in the preferences, whole when invoicing by day, else its month
    // and year: "15/03/2024" gives "03/2024".
    question.SetText(QStringLiteral("Text1(65)"), byDay ? last : last.right(7));
    if (byDay)
        question.SetText(QStringLiteral("Label1(71)"), QStringLiteral("Jour de facturation (JJ/MM/AAAA)"));
    question.SetCaption(caption);
    question.ShowModal();
    FarmPeriodAnswer answer;
    if (question.retVal == 1) {
        answer.period = question.Text(QStringLiteral("Text1(65)")).trimmed();
        // List positions start at 0 and the answers at 1. Without a selection the index is -1,
        // which qMax raises to 0, giving 1; position 2 gives 3.
        answer.sort = qMax(0, question.ListIndex(QStringLiteral("Combo1(5)"))) + 1;
        answer.filter = qMax(0, question.ListIndex(QStringLiteral("Combo1(6)"))) + 1;
        answer.detail = question.Value(QStringLiteral("Check4"));
    }
    UnloadDQuestDiv();
    return answer;
}

// The progress window that can be stopped, as the runs poll it.
class FarmStoppableProgress {
public:
    // The window is null when no progress window is installed; every method then does without it.
    FarmStoppableProgress(const QString& caption, const QString& prefix)
        : window_(InstalledProgressWindow()), prefix_(prefix)
    {
        if (window_)
            window_->ShowCancellable(caption);
    }
    ~FarmStoppableProgress()
    {
        if (window_)
            window_->Unload();
    }
    // Returns false to ask the caller to stop, true to go on. With 50 done out of 200 the ratio is
    // 0.25, shown as 25 percent; a total of 0 shows zero instead of dividing by it.
    bool operator()(qint64 done, qint64 total)
    {
        if (window_ == nullptr)
            return true;
        if (window_->StopRequested())
            return false;
        window_->SetText(prefix_ + platform::Format(total > 0 ? double(done) / double(total) : 0.0, QStringLiteral("##0.00 %")));
        return true;
    }

private:
    ProgressWindow* window_;
    QString prefix_;
};

} // namespace

void LaunchFarmInvoiceListing(const QString& caption)
{
    const FarmPeriodAnswer asked = farmlaunchAsk(caption, false);
    if (asked.period.isEmpty())
        return;
    const QString title = QStringLiteral("Listing de facturation");
    PrintDialogAnswer answer;
    // Asked before the lines are gathered, so cancelling here costs no preparation.
    if (!ShowPrintDialog(title, answer))
        return;
    const FarmListingSort sort = FarmListingSort(asked.sort);
    const FarmListingFilter filter = FarmListingFilter(asked.filter);
    bool stopped = false;
    QList<FarmListingLine> lines;
    {
        FarmStoppableProgress progress(title, QStringLiteral("Préparation des factures - "));
        lines = FarmInvoiceListingLines(asked.period, sort, filter, [&](qint64 done, qint64 total) {
            // The stop is remembered outside the callback, so that lines returned by an
            // interrupted run are dropped instead of being printed as a full listing.
            stopped = !progress(done, total);
            return !stopped;
        });
    }
    if (stopped || lines.isEmpty())
        return;
    PrintFarmInvoiceListing(FarmInvoiceListingSubtitle(asked.period, sort, filter), sort, lines);
    DispatchPrintJob(answer);
}

void LaunchFarmStatements(const QString& caption)
{
    const FarmPeriodAnswer asked = farmlaunchAsk(caption, true);
    if (asked.period.isEmpty())
        return;
    FarmStatementRunResult result;
    {
        FarmStoppableProgress progress(QStringLiteral("Relevés de facturation des fermages"), QStringLiteral("Préparation des relevés - "));
        // std::ref keeps a single progress object. A copy would unload the shared window in its
        // own destructor, possibly before the run had ended.
        result = RunFarmStatements(asked.sort == 2, asked.period, asked.detail, FarmStatementFilter(asked.filter), std::ref(progress));
    }
    if (!result.document.isEmpty())
        ShowRtfDocument(result.document);
}

} // namespace kvb::farm
