#include "accounts/labels/libautoprint.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/layout/reportlines.h"

namespace kvb {

namespace {

constexpr int libautoprintLastLine = 57;

void libautoprintHeadings(const QString& title, qint16 page)
{
    PrintReportHeader(title, QString(), page, true, 0);
    const int top = ReportLineTop(0);
    const int bottom = top + ReportLineHeight;
    ReportLineFont(true);
    PrintJobText({10, top, 80, bottom}, QStringLiteral("Code"), PrintJobAlign::Left);
    PrintJobText({83, top, 683, bottom}, QStringLiteral("Libellé"), PrintJobAlign::Left);
    PrintJobLine(10, top - 5, 725, top - 5);
    PrintJobLine(10, bottom + 5, 725, bottom + 5);
    ReportLineFont(false);
}

} // namespace

void PrintLibAutoList(const std::vector<LibAutoRow>& rows)
{
    const QString title = QStringLiteral("Libellés automatiques");
    OpenPrintJob(title);
    int line = 0;
    qint16 page = 0;
    for (const LibAutoRow& row : rows) {
        if (line > libautoprintLastLine) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            ++page;
            NewPrintPage();
            libautoprintHeadings(title, page);
            line += 2;
        }
        const int top = ReportLineTop(line);
        PrintJobText({10, top, 80, top + ReportLineHeight}, row.code, PrintJobAlign::Left);
        PrintJobText({80, top, 680, top + ReportLineHeight}, row.lib, PrintJobAlign::Left);
        ++line;
    }
    if (page > 0)
        EndPrintPage();
    ClosePrintJob();
}

} // namespace kvb
