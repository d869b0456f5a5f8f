#include "payments/printedlog/printedsearchprint.h"

#include "core/amounts/amounts.h"
#include "core/amounts/othercurrency.h"
#include "core/files/progress/progresswindow.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

namespace {

PrintJobRect printedRect(qint32 left, qint32 right, qint32 row, qint32 rows = 1)
{
    const qint32 top = 96 + 14 * row;
    return {left, top, right, top + 14 * rows};
}

void printedFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

// Begins a page: the report head, the criteria and the headings; answers the first row's counter.
qint32 printedHead(const PrintedResult& result, const QString& title, const QString& subtitle, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(title, subtitle, page, true, 0);
    printedFont(true);
    qint32 row = 0;
    if (!result.criteria.isEmpty()) {
        const qint32 lines = qint32(result.criteria.size());
        PrintJobText({10, 96, 410, 96 + 14 * lines}, result.criteria.join(QStringLiteral("\r\n")), PrintJobAlign::Left);
        row = lines + 1;
    }
    const struct {
        qint32 left, right;
        const char* text;
        qint32 align;
    } headings[] = {
        {10, 47, "ECR.", PrintJobAlign::Left},   {50, 105, "DATE", PrintJobAlign::Centre},  {108, 258, "COMPTE", PrintJobAlign::Left},
        {261, 316, "PIECE", PrintJobAlign::Left}, {319, 624, "ADRESSÉ A / LIBELLÉ", PrintJobAlign::Left},
        {627, 732, "MONTANT", PrintJobAlign::Centre},
    };
    for (const auto& h : headings)
        PrintJobText(printedRect(h.left, h.right, row), QString::fromUtf8(h.text), h.align);
    const qint32 top = printedRect(0, 0, row).Top;
    for (const qint32 y : {top - 2, top + 16, top + 18})
        PrintJobLine(10, y, 735, y);
    printedFont(false);
    return row + 2;
}

// Answers the rows the label took.
qint32 printedRow(const PrintedRow& row, qint32 line)
{
    PrintJobText(printedRect(10, 47, line), FormatNum(row.noEcr, QStringLiteral("000000")), PrintJobAlign::Left);
    PrintJobText(printedRect(50, 105, line), row.date.toString(QStringLiteral("dd.MM.yyyy")), PrintJobAlign::Centre);
    PrintJobText(printedRect(108, 258, line), row.accountCode, PrintJobAlign::Left);
    PrintJobText(printedRect(261, 316, line), row.piece, PrintJobAlign::Left);
    PrintJobText(printedRect(319, 624, line), row.address, PrintJobAlign::Left);
    // An entry of before the switch-over keeps its amounts in the former currency.
    const double amount = row.dev == 1 ? OtherCurrencyToBooks(row.total) : row.total;
    PrintJobText(printedRect(627, 732, line),
                 (row.confirmed ? QString() : QStringLiteral("ANNULÉ / ")) + FormatNum(amount, AmountFormat()), PrintJobAlign::Right);
    QString wrapped;
    const qint32 lines = WrapPrintText(row.label, wrapped, 275, false);
    if (lines > 1)
        PrintJobText(printedRect(319, 624, line + 1, lines), wrapped, PrintJobAlign::Left);
    else
        PrintJobText(printedRect(319, 624, line + 1), row.label, PrintJobAlign::Left);
    return qMax<qint32>(lines, 1);
}

} // namespace

bool PrintPrintedLog(const PrintedResult& result, const QString& title, const QString& subtitle)
{
    if (result.rows.isEmpty())
        return false;
    ProgressWindow* progress = InstalledProgressWindow();
    const QString preparing = QStringLiteral("Préparation des données...");
    if (progress != nullptr) {
        progress->ShowCancellable(title);
        progress->SetText(preparing);
    }
    OpenPrintJob(title);
    qint16 page = 1;
    qint32 line = 0;
    bool stopped = false;
    for (qsizetype i = 0; i < result.rows.size(); ++i) {
        if (progress != nullptr) {
            if (progress->StopRequested()) {
                stopped = true;
                break;
            }
            progress->SetText(preparing + FormatNum(100.0 * double(i) / double(result.rows.size()), QStringLiteral("##0.00")) + QStringLiteral(" %"));
        }
        if (line > 60) {
            EndPrintPage();
            line = 0;
            ++page;
        }
        if (line == 0)
            line = printedHead(result, title, subtitle, page);
        line += 1 + printedRow(result.rows[i], line);
    }
    if (line > 0)
        EndPrintPage();
    ClosePrintJob();
    if (progress != nullptr)
        progress->Unload();
    return !stopped;
}

} // namespace kvb
