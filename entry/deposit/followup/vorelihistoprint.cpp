/*
 * Prints history rows as a table with a closing total. PrintVoreliHisto reads the rows, chooses
 * the columns, then lets vorelihistoprintRow draw them one after another and adds up how many
 * lines they took. Positions are counted in lines, which vorelihistoprintText turns into page
 * units. Pages are opened only when something is about to be printed, so the total can still get a
 * page of its own after a full one.
 */
#include "entry/deposit/followup/vorelihistoprint.h"

#include "core/amounts/amounts.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobrecord.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "platform/vb/format/format.h"

#include <vector>

namespace kvb {

namespace {

constexpr int vorelihistoprintLastLine = 65;
constexpr qint32 vorelihistoprintGap = 5;
// Wider than the 105 units of its column: the reason comes last, so its text has no neighbour to
// run into.
constexpr qint32 vorelihistoprintReasonWidth = 155;

enum class VoreliHistoColumn { Date, Ecr, Compte, Intitule, Mvt, Solde, Action, Reason };

struct VoreliHistoPrintColumn {
    VoreliHistoColumn column;
    const char* heading;
    qint32 left, width;
    qint32 headingAlign;
};

// The columns laid out 5 units apart from the left margin; the dates and entry numbers only in
// the chronological view.
std::vector<VoreliHistoPrintColumn> vorelihistoprintColumns(bool chronological, bool followUp)
{
    struct Def {
        VoreliHistoColumn column;
        const char* heading;
        qint32 width, align;
    };
    // The order here is the order on paper. The alignment applies to the heading alone;
    // vorelihistoprintRow sets that of the values.
    const Def defs[] = {
        {VoreliHistoColumn::Date, "DATE", 45, PrintJobAlign::Centre},
        {VoreliHistoColumn::Ecr, "ECR.", 37, PrintJobAlign::Centre},
        {VoreliHistoColumn::Compte, "COMPTE", 65, PrintJobAlign::Left},
        {VoreliHistoColumn::Intitule, "INTITULE", 160, PrintJobAlign::Left},
        {VoreliHistoColumn::Mvt, "MVT", 45, PrintJobAlign::Centre},
        {VoreliHistoColumn::Solde, "SOLDE", 80, PrintJobAlign::Right},
        {VoreliHistoColumn::Action, "ACTION", 105, PrintJobAlign::Centre},
        {VoreliHistoColumn::Reason, followUp ? "MOTIF REPORT" : "", 105, PrintJobAlign::Left},
    };
    std::vector<VoreliHistoPrintColumn> columns;
    qint32 left = 10;
    for (const Def& def : defs) {
        if (!chronological && (def.column == VoreliHistoColumn::Date || def.column == VoreliHistoColumn::Ecr))
            continue;
        columns.push_back({def.column, def.heading, left, def.width, def.align});
        left += def.width + vorelihistoprintGap;
    }
    return columns;
}

const VoreliHistoPrintColumn& vorelihistoprintColumn(const std::vector<VoreliHistoPrintColumn>& columns,
                                                     VoreliHistoColumn which)
{
    for (const VoreliHistoPrintColumn& c : columns)
        if (c.column == which)
            return c;
    // Keeps the returned reference valid if the column is absent. The list must not be empty.
    return columns.front();
}

void vorelihistoprintText(int line, qint32 left, qint32 width, qint32 align, const QString& text)
{
    PrintJobText({left, 100 + 14 * line, left + width, 116 + 14 * line}, text, align);
}

void vorelihistoprintPage(const VoreliHistoPrintRequest& request, const std::vector<VoreliHistoPrintColumn>& columns,
                          qint16 page)
{
    NewPrintPage();
    PrintReportHeader(request.title, request.subtitle, page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    for (const VoreliHistoPrintColumn& c : columns)
        vorelihistoprintText(0, c.left, c.width, c.headingAlign, QString::fromUtf8(c.heading));
    // One rule above the headings and a double one below, all clear of the first row, which starts
    // at 128.
    for (const qint32 y : {98, 116, 118})
        PrintJobLine(10, y, 735, y);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

// A valid date takes precedence over the action code, whatever the code is.
QString vorelihistoprintAction(const VoreliHistoRow& row)
{
    return row.actionDate.isValid() ? QStringLiteral("Reporté au ") + row.actionDate.toString(QStringLiteral("dd/MM/yy"))
                                    : VoreliHistoActionText(row.action);
}

// The lines of one row; answers how many it took.
int vorelihistoprintRow(const VoreliHistoRow& row, const std::vector<VoreliHistoPrintColumn>& columns, int line)
{
    int lines = 1;
    for (const VoreliHistoPrintColumn& c : columns) {
        switch (c.column) {
        case VoreliHistoColumn::Date:
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Left, row.dateCloj.toString(QStringLiteral("dd.MM.yy")));
            break;
        case VoreliHistoColumn::Ecr:
            // Padded with zeros to six digits: 42 prints as 000042.
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Left,
                                 QStringLiteral("%1").arg(row.noEcr, 6, 10, QLatin1Char('0')));
            break;
        case VoreliHistoColumn::Compte:
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Left, row.code);
            break;
        case VoreliHistoColumn::Intitule:
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Left, row.lib);
            break;
        case VoreliHistoColumn::Mvt:
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Left,
                                 row.lastMovement.isValid() ? row.lastMovement.toString(QStringLiteral("dd.MM.yy")) : QString());
            break;
        case VoreliHistoColumn::Solde:
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Right,
                                 FormatNum(RoundMtFormat(row.balance(), 0), AmountFormat()));
            break;
        case VoreliHistoColumn::Action:
            vorelihistoprintText(line, c.left, c.width, PrintJobAlign::Left, vorelihistoprintAction(row));
            break;
        case VoreliHistoColumn::Reason: {
            if (row.reason.isEmpty())
                break;
            QString wrapped;
            // Wrapped to 140 units but printed in a box of 155, which leaves some margin on the
            // right.
            const int count = WrapPrintText(row.reason, wrapped, vorelihistoprintReasonWidth - 15, false);
            const QStringList parts = wrapped.split(QStringLiteral("\r\n"));
            // value(i) gives an empty text if there are fewer parts than the count announces,
            // where an index would be out of range.
            for (int i = 0; i < count; ++i)
                vorelihistoprintText(line + i, c.left, vorelihistoprintReasonWidth, PrintJobAlign::Left, parts.value(i));
            lines = qMax(lines, count);
            break;
        }
        }
    }
    return lines;
}

} // namespace

void PrintVoreliHisto(const VoreliHistoPrintRequest& request)
{
    // Read before the dialog, so that an empty history asks the user nothing and opens no job.
    const QList<VoreliHistoRow> rows = ReadVoreliHistoRows(request.query, request.mode, request.byAccount);
    if (rows.isEmpty())
        return;
    PrintDialogAnswer answer;
    if (request.withDialog) {
        if (!ShowPrintDialog(request.title, answer))
            return;
        OpenPrintJob(request.title);
    }
    // May be null when no progress window is installed; each use below tests for it.
    ProgressWindow* progress = InstalledProgressWindow();
    if (progress != nullptr) {
        progress->ShowCancellable(request.title);
        progress->SetText(QStringLiteral("Préparation de l'impression..."));
    }
    const std::vector<VoreliHistoPrintColumn> columns =
        vorelihistoprintColumns(!request.byAccount, request.mode == vorelihistomode::Dormant);
    qint16 page = 0;
    bool pageOpen = false;
    int line = 0;
    int printed = 0;
    double total = 0;
    const auto openPage = [&] {
        if (pageOpen)
            return;
        vorelihistoprintPage(request, columns, ++page);
        pageOpen = true;
        line = 2;
    };
    for (const VoreliHistoRow& row : rows) {
        if (progress != nullptr) {
            // Stopping leaves the loop but not the function: the total of the rows printed so far
            // is still drawn and the job still closed.
            if (progress->StopRequested())
                break;
            progress->SetText(QStringLiteral("Impression en cours - ") +
                              platform::Format(double(printed + 1) / double(rows.size()), QStringLiteral("##0.00 %")));
        }
        openPage();
        line += vorelihistoprintRow(row, columns, line);
        // Rounded at each step, so that binary remainders do not build up over a long list.
        total = RoundMtFormat(total + row.balance(), 0);
        ++printed;
        if (line > vorelihistoprintLastLine) {
            EndPrintPage();
            pageOpen = false;
        }
    }
    // Zero only when the user stopped before the first row; there is then no total to print.
    if (page > 0) {
        openPage();
        line += 2;
        const VoreliHistoPrintColumn& solde = vorelihistoprintColumn(columns, VoreliHistoColumn::Solde);
        // A short rule 5 units above the total, as wide as the balance column.
        PrintJobLine(solde.left, 100 + 14 * line - 5, solde.left + solde.width, 100 + 14 * line - 5);
        vorelihistoprintText(line, solde.left, solde.width, PrintJobAlign::Right, FormatNum(total, AmountFormat()));
        vorelihistoprintText(line, solde.left - 200, 200, PrintJobAlign::Right,
                             (QString::number(printed) + QStringLiteral(" compte(s) - total ")).toUpper());
        EndPrintPage();
    }
    if (request.withDialog) {
        ClosePrintJob();
        // A job that was stopped is closed but not sent to the output.
        if (progress == nullptr || !progress->StopRequested())
            DispatchPrintJob(answer);
    }
    if (progress != nullptr)
        progress->Unload();
}

} // namespace kvb
