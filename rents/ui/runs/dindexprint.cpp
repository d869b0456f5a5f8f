#include "rents/ui/runs/dindexprint.h"

#include "accounts/records/rowvalues.h"
#include "core/records/year/maindb.h"
#include "platform/db/values/daoconstants.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "rents/records/buildings.h"

#include <QTableWidget>

namespace kvb {

namespace {

constexpr int dindexprintLinesPerPage = 57;
constexpr int dindexprintLine = 14;

struct DIndexPrintColumn {
    qint32 width;
    qint32 align;
};
const DIndexPrintColumn dindexprintColumns[] = {{37, PrintJobAlign::Left},   {300, PrintJobAlign::Left},   {60, PrintJobAlign::Centre},
                                                {60, PrintJobAlign::Centre}, {60, PrintJobAlign::Centre}, {60, PrintJobAlign::Centre},
                                                {60, PrintJobAlign::Centre}};

// The texts of one line, column after column from the left margin.
void dindexprintRow(int line, const QStringList& texts)
{
    qint32 left = 10;
    const qint32 top = 96 + dindexprintLine * line;
    for (int col = 0; col < texts.size() && col < 7; ++col) {
        const DIndexPrintColumn& column = dindexprintColumns[col];
        if (!texts[col].isEmpty())
            PrintJobText({left, top, left + column.width, top + dindexprintLine}, texts[col], column.align);
        left += column.width + 3;
    }
}

// The tenant's and the owner's accounts of lease num, "class-number name" each.
std::pair<QString, QString> dindexprintAccounts(qint32 num)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT L.CLASSE AS LC, L.NCPT AS LN, L.LIB AS LL, P.CLASSE AS PC, P.NCPT AS PN, P.LIB AS PL "
                       "FROM (BAIL LEFT JOIN CPT AS L ON L.NUM=BAIL.NUMLOC) LEFT JOIN CPT AS P ON P.NUM=BAIL.NUMPROP WHERE BAIL.NUM=?"),
        platform::db::dbOpenSnapshot, {num});
    std::pair<QString, QString> parties;
    if (!rs.Eof())
        parties = {RentAccountText(RowText(rs, "LC"), RowText(rs, "LN"), RowText(rs, "LL")),
                   RentAccountText(RowText(rs, "PC"), RowText(rs, "PN"), RowText(rs, "PL"))};
    rs.Close();
    return parties;
}

} // namespace

void PrintLeasesToIndex(const QTableWidget& grid, const QString& title)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    const ReportHeaderTexts header = ReadReportHeaderTexts(0);
    OpenPrintJob(title);
    int line = dindexprintLinesPerPage;
    int page = 0;
    for (int row = 0; row < grid.rowCount(); ++row) {
        if (line + 3 > dindexprintLinesPerPage) {
            if (page > 0)
                EndPrintPage();
            NewPrintPage();
            DrawReportHeader(title, QString(), qint16(++page), header.officeLine, header.dateText, header.entryNoText, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            dindexprintRow(0, {QStringLiteral("N° bail"), QStringLiteral("Locataire/Propriétaire"), QStringLiteral("Durée"),
                               QStringLiteral("Appel"), QStringLiteral("Indexation"), QStringLiteral("Trimestre"), QStringLiteral("Indice")});
            PrintJobLine(10, 94, 735, 94);
            PrintJobLine(10, 112, 735, 112);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            line = 2;
        }
        const auto cell = [&grid, row](int col) { return grid.item(row, col) != nullptr ? grid.item(row, col)->text() : QString(); };
        const auto [tenant, owner] = dindexprintAccounts(cell(0).toInt());
        dindexprintRow(line, {cell(1), tenant, cell(3), cell(4), cell(8), cell(9), cell(10)});
        dindexprintRow(line + 1, {QString(), owner});
        line += 3;
    }
    if (page > 0)
        EndPrintPage();
    ClosePrintJob();
    if (page > 0)
        DispatchPrintJob(answer);
}

} // namespace kvb
