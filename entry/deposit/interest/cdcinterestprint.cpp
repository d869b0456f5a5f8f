#include "entry/deposit/interest/cdcinterestprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "entry/deposit/followup/voreliopening.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/pdfoutput.h"

namespace kvb {

namespace {

constexpr int cdcPrintLastLine = 60;

qint32 cdcPrintY(int line)
{
    return 89 + 14 * line;
}

struct CdcPrintColumn {
    const char* heading;
    qint32 left, right, align;
    int cell; // column of the grid
};

const CdcPrintColumn cdcPrintColumns[] = {
    {"COMPTE", 10, 260, PrintJobAlign::Left, 1},    {"SOLDE", 260, 360, PrintJobAlign::Right, 2},
    {"DEBUT", 410, 470, PrintJobAlign::Centre, 3},  {"FIN", 470, 530, PrintJobAlign::Centre, 4},
    {"MONTANT", 530, 630, PrintJobAlign::Right, 5}, {"INTERET", 630, 730, PrintJobAlign::Right, 7},
};

void cdcPrintText(int line, const CdcPrintColumn& column, const QString& text)
{
    PrintJobText({column.left, cdcPrintY(line), column.right, cdcPrintY(line) + 14}, text, column.align);
}

void cdcPrintPage(const QString& subtitle, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(QStringLiteral("Répartition des intérêts"), subtitle, page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, true, false);
    for (const CdcPrintColumn& column : cdcPrintColumns)
        cdcPrintText(1, column, QString::fromUtf8(column.heading));
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

} // namespace

QString CdcInterestSubtitle(const CdcInterestRequest& request)
{
    const QString day = QStringLiteral("dd.MM.yyyy");
    return request.from.toString(day) + QStringLiteral(" - ") + request.to.toString(day) + QStringLiteral(" - A répartir : ") +
           FormatNum(request.received, AmountFormat());
}

void PrintCdcInterest(const CdcInterestGrid& grid, const CdcInterestRequest& request)
{
    const QString subtitle = CdcInterestSubtitle(request);
    OpenPrintJob(QStringLiteral("Répartition des intérêts"));
    qint16 page = 1;
    cdcPrintPage(subtitle, page);
    int line = 3;
    double total = 0;
    for (const CdcInterestRow& row : grid.rows) {
        if (line > cdcPrintLastLine) {
            EndPrintPage();
            cdcPrintPage(subtitle, ++page);
            line = 3;
        }
        const QStringList cells = CdcInterestCells(row);
        PrintJobColor(CdcInterestRowColor(row));
        PrintJobFont(QStringLiteral("Arial"), 8, row.newDo, false, false);
        for (const CdcPrintColumn& column : cdcPrintColumns)
            cdcPrintText(line, column, column.cell == 1 ? QStringLiteral("4119-") + cells.at(1) : cells.at(column.cell));
        total = RoundMtFormat(total + ParseMt(cells.at(7)), 0);
        ++line;
    }
    PrintJobColor(0);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    const CdcPrintColumn& interest = cdcPrintColumns[5];
    PrintJobLine(interest.left, cdcPrintY(line) - 5, interest.right, cdcPrintY(line) - 5);
    cdcPrintText(line, interest, FormatNum(total, AmountFormat()));
    EndPrintPage();
    ClosePrintJob();
}

QString WriteCdcInterestPdf(const CdcInterestGrid& grid, const CdcInterestRequest& request)
{
    const QString path = VoreliRecordPath(QStringLiteral(" - REPART. INTERETS.PDF"));
    PrintCdcInterest(grid, request);
    WritePrintJobPdf(path, true, 0, 0);
    return path;
}

} // namespace kvb
