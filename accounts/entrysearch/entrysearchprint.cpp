#include "accounts/entrysearch/entrysearchprint.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/amountsettings.h"
#include "core/workstation/machine/doeventsguarded.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <cmath>

namespace kvb {

namespace {

const QString entrysearchprintTitle = QStringLiteral("RECHERCHE D'ECRITURES");
constexpr int entrysearchprintLineHeight = 14;
constexpr int entrysearchprintLastLine = 60;
constexpr int entrysearchprintLabelWidth = 195;

struct EntrySearchPrintColumn {
    int left;
    int right;
    const char* heading;
    qint32 headingAlign;
};

// ECR., DATE, UTIL, COMPTE, PIECE, LIBELLE, DEBIT, CREDIT.
const EntrySearchPrintColumn entrysearchprintColumns[] = {
    {10, 47, "ECR.", PrintJobAlign::Left},      {50, 105, "DATE", PrintJobAlign::Centre},
    {108, 133, "UTIL", PrintJobAlign::Centre},  {136, 286, "COMPTE", PrintJobAlign::Left},
    {291, 346, "PIECE", PrintJobAlign::Left},   {349, 559, "LIBELLE", PrintJobAlign::Left},
    {562, 647, "DEBIT", PrintJobAlign::Centre}, {650, 735, "CREDIT", PrintJobAlign::Centre},
};

int entrysearchprintTop(int line)
{
    return 96 + entrysearchprintLineHeight * line;
}

void entrysearchprintFont(bool bold, bool underline = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
}

void entrysearchprintCell(int column, int line, const QString& text, qint32 align, int lines = 1)
{
    const EntrySearchPrintColumn& c = entrysearchprintColumns[column];
    const int top = entrysearchprintTop(line);
    PrintJobText({c.left, top, c.right, top + entrysearchprintLineHeight * lines}, text, align);
}

QString entrysearchprintAmount(double amount)
{
    return FormatNum(amount, AmountFormat());
}

// The header, the criteria and the headings; the line of the first row.
int entrysearchprintPageStart(const EntrySearchPrintPages& pages, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(entrysearchprintTitle, pages.subtitle, page, true, 0);
    // The counter stays on the line written last.
    int line = -1;
    auto text = [&line](const QString& value) {
        const int top = entrysearchprintTop(line);
        PrintJobText({10, top, 310, top + entrysearchprintLineHeight}, value, PrintJobAlign::Left);
    };
    entrysearchprintFont(true, true);
    text(QStringLiteral("CRITERES DE RECHERCHE :"));
    entrysearchprintFont(false);
    for (const QString& criterion : pages.criteria) {
        ++line;
        text(criterion);
    }
    line += 2;
    entrysearchprintFont(true);
    for (int i = 0; i < int(std::size(entrysearchprintColumns)); ++i)
        entrysearchprintCell(i, line, QString::fromUtf8(entrysearchprintColumns[i].heading), entrysearchprintColumns[i].headingAlign);
    const int top = entrysearchprintTop(line);
    for (int y : {top - 2, top + 16, top + 18})
        PrintJobLine(10, y, 735, y);
    entrysearchprintFont(false);
    return line + 2;
}

// Prints the row on line; the lines it takes.
int entrysearchprintRow(const EntrySearchPrintRow& row, int line, double& debit, double& credit)
{
    entrysearchprintCell(0, line, row.noecr > 800000 ? QStringLiteral("SAS") : QStringLiteral("%1").arg(row.noecr, 6, 10, QLatin1Char('0')),
                         PrintJobAlign::Left);
    entrysearchprintCell(1, line, row.date.isValid() ? row.date.toString(QStringLiteral("dd.MM.yyyy")) : QString(), PrintJobAlign::Centre);
    entrysearchprintCell(2, line, row.user, PrintJobAlign::Centre);
    entrysearchprintCell(3, line, row.account, PrintJobAlign::Left);
    entrysearchprintCell(4, line, row.piece, PrintJobAlign::Left);
    QString wrapped;
    const int k = WrapPrintText(row.libelle, wrapped, entrysearchprintLabelWidth, false);
    if (k > 1)
        entrysearchprintCell(5, line, wrapped, PrintJobAlign::Left, k);
    else
        entrysearchprintCell(5, line, row.libelle, PrintJobAlign::Left);
    if (row.amount < 0) {
        entrysearchprintCell(6, line, entrysearchprintAmount(std::fabs(row.amount)), PrintJobAlign::Right);
        debit += std::fabs(row.amount);
    } else if (row.amount > 0) {
        entrysearchprintCell(7, line, entrysearchprintAmount(row.amount), PrintJobAlign::Right);
        credit += row.amount;
    }
    int lines = std::max(k, 1);
    if (!row.transfer.isEmpty()) {
        const int top = entrysearchprintTop(line + lines);
        PrintJobText({136, top, 559, top + entrysearchprintLineHeight}, row.transfer, PrintJobAlign::Left);
        PrintJobColor(0xC0C0C0);
        PrintJobColorLine(10, top + entrysearchprintLineHeight, 735, top + entrysearchprintLineHeight);
        PrintJobColor(0);
        ++lines;
    }
    return lines;
}

} // namespace

double EntrySearchPrintAmount(double mt, int dev)
{
    if (dev != 1)
        return ParseMt(FormatNum(mt, AmountFormat()));
    return OtherCurrencyToBooks(mt);
}

bool PrintEntrySearch(const EntrySearchPrintPages& pages, const EntrySearchRowSource& next)
{
    ProgressWindow* progress = InstalledProgressWindow();
    const QString preparing = QStringLiteral("Préparation des données...");
    if (progress != nullptr) {
        progress->ShowCancellable(entrysearchprintTitle);
        progress->SetText(preparing);
    }
    EntrySearchPrintRow row;
    bool remains = next(row);
    bool stopped = false;
    qint64 done = 0;
    qint16 page = 1;
    int line = 0;
    double debit = 0;
    double credit = 0;
    bool any = remains;
    OpenPrintJob(entrysearchprintTitle);
    do {
        if (remains && progress != nullptr) {
            ++done;
            progress->SetText(preparing + FormatNum(pages.count > 0 ? double(done) / double(pages.count) : 1.0,
                                                    QStringLiteral("###.00 %")));
            DoEventsGuarded();
        }
        if (line > entrysearchprintLastLine) {
            EndPrintPage();
            line = 0;
            ++page;
        }
        if (line == 0)
            line = entrysearchprintPageStart(pages, page);
        if (remains) {
            line += entrysearchprintRow(row, line, debit, credit);
            remains = next(row);
        }
        stopped = progress != nullptr && progress->StopRequested();
    } while (remains && !stopped);
    if (any) {
        entrysearchprintCell(6, line, entrysearchprintAmount(debit), PrintJobAlign::Right);
        entrysearchprintCell(7, line, entrysearchprintAmount(credit), PrintJobAlign::Right);
        const int top = entrysearchprintTop(line);
        PrintJobLine(559, top - 1, 735, top - 1);
        PrintJobLine(559, top - 3, 735, top - 3);
        PrintJobText({412, top, 562, top + entrysearchprintLineHeight}, QStringLiteral("TOTAUX"), PrintJobAlign::Left);
    }
    EndPrintPage();
    if (!stopped)
        ClosePrintJob();
    if (progress != nullptr)
        progress->Unload();
    return !stopped;
}

} // namespace kvb
