#include "transfers/refusals/refusallist.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <algorithm>

namespace kvb {

namespace {

constexpr int refusalLineHeight = 14;
constexpr int refusalLinesPerPage = 60;

int refusalY(int line)
{
    return 10 + refusalLineHeight * line + 80;
}

void refusalText(int left, int right, int line, const QString& text, qint32 align = PrintJobAlign::Left, int lines = 1)
{
    PrintJobText({left, refusalY(line), right, refusalY(line) + refusalLineHeight * lines}, text, align);
}

void refusalHead(const QString& title, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(title, QString(), page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    refusalText(10, 310, 0, QStringLiteral("NOM DU FICHIER"));
    refusalText(313, 368, 0, QStringLiteral("DATE"), PrintJobAlign::Centre);
    refusalText(371, 731, 0, QStringLiteral("MOTIF"));
    const int top = refusalY(0);
    PrintJobLine(10, top - 2, 735, top - 2);
    PrintJobLine(10, top + 16, 735, top + 16);
    PrintJobLine(10, top + 18, 735, top + 18);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
}

} // namespace

QList<RefusedRequestRow> ReadRefusedRequests()
{
    QList<RefusedRequestRow> rows;
    platform::db::Recordset rs =
        MainDb().OpenRecordset(QStringLiteral("SELECT * FROM VRTDEMREFUS ORDER BY NUM DESC"), platform::db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        rows.push_back({qint32(RowNumber(rs, "NUM")), RowText(rs, "NOMFIC"), RowDate(rs, "DATE"), RowText(rs, "MOTIF")});
    }
    rs.Close();
    return rows;
}

bool PrintRefusedRequests(const QString& title, const QList<RefusedRequestRow>& rows, const std::function<bool(double share)>& stop)
{
    OpenPrintJob(title);
    qint16 page = 0;
    int line = 0;
    bool stopped = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (stop && stop(double(i) / double(rows.size()))) {
            stopped = true;
            break;
        }
        if (line > refusalLinesPerPage) {
            EndPrintPage();
            line = 0;
        }
        if (line == 0) {
            refusalHead(title, ++page);
            line = 2;
        }
        const RefusedRequestRow& row = rows.at(i);
        refusalText(10, 310, line, row.fileName);
        refusalText(313, 368, line, row.date.isNull() ? QString() : row.date.toString(QStringLiteral("dd.MM.yyyy")));
        QString wrapped;
        const int lines = WrapPrintText(row.motif, wrapped, 731 - 371 - 15, false);
        if (lines < 2)
            refusalText(371, 731, line, row.motif);
        else
            refusalText(371, 731, line, wrapped, PrintJobAlign::Left, lines);
        line += std::max(1, lines);
    }
    if (page > 0)
        EndPrintPage();
    ClosePrintJob();
    return !stopped && page > 0;
}

} // namespace kvb
