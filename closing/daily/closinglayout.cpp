#include "closing/daily/closinglayout.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/records/prefs/prefs.h"
#include "core/records/recordset/records.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "platform/vb/format/format.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjobstate.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "reports/ledger/reportgrid.h"

#include <algorithm>
#include <cmath>

namespace kvb {

void ClosingLayout::Font(bool bold) const
{
    PrintJobFont(QStringLiteral("Arial"), fontSize, bold, false, false);
}

void ClosingLayout::Text(int x1, int x2, int line, const QString& text, qint32 align) const
{
    if (text.isEmpty())
        return;
    const int top = Top(line);
    PrintJobText({x1, top, x2, top + lineHeight}, text, align);
}

void ClosingLayout::Amount(int x1, int x2, int line, double amount) const
{
    Text(x1, x2, line, FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
}

void ClosingLayout::AmountIfAny(int x1, int x2, int line, double amount) const
{
    if (std::fabs(amount) >= 0.01)
        Amount(x1, x2, line, amount);
}

void ClosingLayout::TotalRules(int x1, int x2, int line) const
{
    Rule(x1, x2, Top(line) - 5);
    Rule(x1, x2, Top(line) - 7);
}

void ClosingLayout::Rule(int x1, int x2, int y) const
{
    PrintJobLine(x1, y, x2, y);
}

ClosingLayout ClosingLayoutFor(bool dense)
{
    ClosingLayout layout;
    if (dense) {
        layout.fontSize = 7;
        layout.lineHeight = 12;
        layout.pageLimit = 76;
        layout.left = 60;
        layout.entryWidth = 32;
        layout.dateWidth = 50;
        layout.codeWidth = 60;
        layout.pieceWidth = 50;
        layout.labelWidth = 228;
        layout.amountWidth = 75;
        layout.ruleWidth = 675;
    }
    return layout;
}

std::vector<ClosingJournal> ReadClosingJournals(platform::db::Database db)
{
    std::vector<ClosingJournal> journals;
    platform::db::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT NUM, JL, NCPT, LIB FROM CPT WHERE TYPE=2 ORDER BY JL"), 4);
    for (; !rs.Eof(); rs.MoveNext()) {
        journals.push_back({qint32(rs.Value("NUM").number()), ClosingField(rs, QStringLiteral("JL")),
                            ClosingField(rs, QStringLiteral("NCPT")), ClosingField(rs, QStringLiteral("LIB"))});
    }
    rs.Close();
    return journals;
}

const ClosingJournal* FindClosingJournal(const std::vector<ClosingJournal>& journals, int numjrl)
{
    const QString code = QStringLiteral("%1").arg(numjrl, 2, 10, QLatin1Char('0'));
    for (const ClosingJournal& journal : journals) {
        if (journal.jl == code)
            return &journal;
    }
    return nullptr;
}

ClosingRun::ClosingRun(platform::db::Database db, const QString& title, bool callerJob, bool foreignDb,
                       std::vector<ClosingJournal> journals)
    : db_(db), title_(title), callerJob_(callerJob), layout_(ClosingLayoutFor(ArchiveCapture().ArchiveCaptureMode)),
      journals_(std::move(journals)), header_(ReadReportHeaderTexts(0, db)),
      progress_(std::make_shared<ReportProgress>(title, QStringLiteral(" - "), QStringLiteral("##0.00")))
{
    if (foreignDb)
        header_.entryNoText = QStringLiteral("%1").arg(ReadPref(Pref::NoEcrDerniereEcrCloturee, db).toInt(), 6, 10,
                                                       QLatin1Char('0'));
}

void ClosingRun::EnsureJob()
{
    if (!callerJob_ && !jobOpened_)
        OpenPrintJob(title_);
    jobOpened_ = true;
}

void ClosingRun::BeginPage(const QString& subtitle, qint16& page)
{
    EnsureJob();
    ++page;
    NewPrintPage();
    DrawReportHeader(title_, subtitle, page, header_.officeLine, header_.dateText, header_.entryNoText, true, 0);
    layout_.Font(false);
}

bool ClosingRun::Stopped() const
{
    return ReportProgress::Stopped();
}

bool ClosingRun::Step(int done, int count, qint16 page) const
{
    if ((done & 63) == 0)
        DoEventsGuarded();
    return progress_->Step(done, count, page);
}

bool ClosingRun::StepText(const QString& text, int done, int count) const
{
    DoEventsGuarded();
    ProgressWindow* window = InstalledProgressWindow();
    if (window == nullptr)
        return true;
    window->SetText(text + u' ' + platform::Format(double(done) / std::max(1, count), QStringLiteral("###.00 %")));
    return !window->StopRequested();
}

QString ClosingField(const platform::db::Recordset& rs, const QString& field)
{
    return platform::CStr(GetField(rs, field));
}

double ClosingAdd(double total, double amount)
{
    return RoundMtFormat(total + amount, 0);
}

} // namespace kvb
