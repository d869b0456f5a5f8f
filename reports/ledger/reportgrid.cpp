#include "reports/ledger/reportgrid.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "print/job/outputs/closingarchive.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <algorithm>
#include <cmath>

namespace kvb {

void ReportGrid::Font(bool bold, bool underline) const
{
    PrintJobFont(QStringLiteral("Arial"), fontSize, bold, underline, false);
}

void ReportGrid::Text(int x1, int x2, int line, const QString& text, qint32 align) const
{
    if (text.isEmpty())
        return;
    const int top = Top(line);
    PrintJobText({x1, top, x2, top + lineHeight}, text, align);
}

void ReportGrid::Amount(int x1, int x2, int line, double amount) const
{
    if (std::fabs(amount) >= 0.01)
        Text(x1, x2, line, FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
}

void ReportGrid::Rule(int x1, int x2, int line, int offset) const
{
    const int y = Top(line) - offset;
    PrintJobLine(x1, y, x2, y);
}

void ReportFour::AddMoves(double debitAmount, double creditAmount)
{
    debit = RoundMtFormat(debit + debitAmount, 0);
    credit = RoundMtFormat(credit + creditAmount, 0);
}

void ReportFour::AddBalance(double balance)
{
    if (balance <= -0.01)
        debitBalances = RoundMtFormat(debitBalances - balance, 0);
    else if (balance >= 0.01)
        creditBalances = RoundMtFormat(creditBalances + balance, 0);
}

ReportProgress::ReportProgress(const QString& caption, const QString& separator, const QString& shareFormat)
    : separator_(separator), format_(shareFormat)
{
    if (ProgressWindow* window = InstalledProgressWindow(); window != nullptr)
        window->ShowCancellable(caption);
}

bool ReportProgress::Step(int done, int count, int page)
{
    ProgressWindow* window = InstalledProgressWindow();
    if (window == nullptr)
        return true;
    if (window->StopRequested())
        return false;
    window->SetText(QStringLiteral("Préparation des données...") + separator_
                    + FormatNum(100.0 * done / std::max(1, count), format_) + QStringLiteral(" % - Page")
                    + QString::number(page));
    return true;
}

bool ReportProgress::Stopped()
{
    ProgressWindow* window = InstalledProgressWindow();
    return window != nullptr && window->StopRequested();
}

void ReportProgress::Unload()
{
    if (ProgressWindow* window = InstalledProgressWindow(); window != nullptr)
        window->Unload();
}

bool WalkReportAccounts(platform::db::Recordset& cpt, const PeriodSums& sums, ReportProgress& progress, const qint16& page,
                        const std::function<bool(const ReportAccount&, const OutsideSums&, double)>& visit)
{
    cpt.MoveLast();
    const int count = int(cpt.RecordCount());
    cpt.MoveFirst();
    for (int done = 0; !cpt.Eof(); cpt.MoveNext(), ++done) {
        if (!progress.Step(done, count, page))
            return false;
        DoEventsGuarded();
        const ReportAccount account = ReportAccountOf(cpt);
        const OutsideSums outside = sums.Of(account);
        if (!visit(account, outside, PeriodBalance(account, outside)))
            break;
    }
    return true;
}

bool RunPerReference(const QString& references, const std::function<bool(const QString&)>& run)
{
    bool going = true;
    for (const QString& reference : ReportRunReferences(references)) {
        going = run(reference);
        if (!going)
            break;
    }
    ReportProgress::Unload();
    EndArchiveTocDoc();
    return going;
}

void BeginReportPage(const ReportGrid& grid, const QString& title, const QString& subtitle, qint16& page,
                     bool& jobStarted, const std::function<void(const QString&)>& onFirstPage)
{
    if (!jobStarted) {
        jobStarted = true;
        if (onFirstPage)
            onFirstPage(title);
    }
    if (page == 0)
        BeginArchiveTocDoc(title);
    ++page;
    NewPrintPage();
    grid.Font(false);
    if (!grid.headerTexts)
        grid.headerTexts = ReadReportHeaderTexts(0);
    const ReportHeaderTexts& texts = *grid.headerTexts;
    DrawReportHeader(title, subtitle, page, texts.officeLine, texts.dateText, texts.entryNoText, true, 0);
}

ReportGrid ReportGridFor(qint16 normalSize, int normalHeight, int compactHeight)
{
    ReportGrid grid;
    grid.compact = ArchiveCapture().ArchiveCaptureMode;
    grid.fontSize = grid.compact ? qint16(normalSize - 1) : normalSize;
    grid.lineHeight = grid.compact ? compactHeight : normalHeight;
    grid.left = grid.compact ? 60 : 10;
    grid.width = grid.compact ? 675 : 725;
    return grid;
}

QString ReportCountText(int accounts, int debitAccounts, int creditAccounts)
{
    return u' ' + QString::number(accounts) + (accounts < 2 ? QStringLiteral(" CPTE") : QStringLiteral(" CPTES"))
           + QStringLiteral(" (") + QString::number(debitAccounts) + QStringLiteral(" D. + ")
           + QString::number(creditAccounts) + QStringLiteral(" C. + ")
           + QString::number(accounts - debitAccounts - creditAccounts) + QStringLiteral(" S.)");
}

} // namespace kvb
