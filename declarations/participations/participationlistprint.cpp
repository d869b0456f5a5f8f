/*
 * Prints the rows as a table of nine columns, once the print dialog is accepted. The whole list
 * goes into one print job, which is filled page by page and closed before it is dispatched with
 * the dialog's answer. A line counter drives the paging: at 0 no page is open, and the next row
 * opens one with its header and headings.
 */
#include "declarations/participations/participationlistprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"

namespace kvb {

namespace {

// The last line on which a row may start; its second line then falls on 63.
constexpr int participationlistprintLastLine = 62;

qint32 participationlistprintY(int line)
{
    return 96 + 14 * line;
}

struct ParticipationListColumn {
    qint32 left, right;
    const char* heading;
    qint32 headingAlign, cellAlign;
};

QString participationlistprintDate(const QString& date)
{
    return QString(date).replace(QLatin1Char('/'), QLatin1Char('.'));
}

void participationlistprintText(qint32 left, qint32 right, int line, const QString& text, qint32 align)
{
    const qint32 top = participationlistprintY(line);
    PrintJobText({left, top, right, top + 14}, text, align);
}

} // namespace

bool PrintParticipationList(ParticipationKind kind, const QString& title, const QString& subtitle,
                            const QList<ParticipationRow>& rows)
{
    PrintDialogAnswer answer;
    // Asked before the job is opened, so a cancel leaves nothing to close.
    if (!ShowPrintDialog(title, answer))
        return false;
    const bool due = kind == ParticipationKind::Due;
    const ParticipationListColumn columns[] = {
        {10, 60, "TAXE", PrintJobAlign::Centre, PrintJobAlign::Centre},
        {63, 128, "DATE", PrintJobAlign::Centre, PrintJobAlign::Centre},
        {131, 141, "", PrintJobAlign::Centre, PrintJobAlign::Centre},
        {144, 374, "COMPTE / OBJET", PrintJobAlign::Left, PrintJobAlign::Left},
        {377, 427, "REF.", PrintJobAlign::Centre, PrintJobAlign::Left},
        {430, 530, "TTC", PrintJobAlign::Right, PrintJobAlign::Right},
        {533, 598, "ACCEPT.", PrintJobAlign::Centre, PrintJobAlign::Centre},
        {601, 666, "PREVU LE", PrintJobAlign::Centre, PrintJobAlign::Centre},
        {669, 734, due ? "REGLE LE" : "RECU LE", PrintJobAlign::Centre, PrintJobAlign::Centre},
    };
    OpenPrintJob(title);
    int line = 0, page = 0;
    for (const ParticipationRow& row : rows) {
        if (line > participationlistprintLastLine) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            NewPrintPage();
            PrintReportHeader(title, subtitle, ++page, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            for (const ParticipationListColumn& column : columns)
                participationlistprintText(column.left, column.right, 0, QString::fromUtf8(column.heading), column.headingAlign);
            PrintJobLine(10, 92, 735, 92);
            PrintJobLine(10, 110, 735, 110);
            PrintJobLine(10, 112, 735, 112);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            line = 2;
        }
        const QString cells[] = {row.ntaxe,
                                 participationlistprintDate(row.date),
                                 row.finished ? QStringLiteral("T") : QString(),
                                 row.accountCode + QLatin1Char(' ') + row.accountLib,
                                 row.ref,
                                 FormatNum(row.total, AmountFormat()),
                                 participationlistprintDate(row.accepted),
                                 participationlistprintDate(row.planned),
                                 participationlistprintDate(row.settled)};
        // The cells must keep the order and number of the columns above, since they are paired by
        // index.
        for (int c = 0; c < 9; ++c)
            participationlistprintText(columns[c].left, columns[c].right, line, cells[c], columns[c].cellAlign);
        participationlistprintText(columns[3].left, columns[3].right, line + 1, row.text, PrintJobAlign::Left);
        line += 2;
    }
    // Without rows no page was opened, so there is none to end; the job is still closed and
    // dispatched.
    if (line > 0)
        EndPrintPage();
    ClosePrintJob();
    DispatchPrintJob(answer);
    return true;
}

} // namespace kvb
