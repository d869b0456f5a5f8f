#include "entry/imports/merusaprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

#include <array>

namespace kvb {

namespace {

constexpr int merusaRowHeight = 14;
constexpr int merusaLastRow = 60;
// The list's columns in twips, the hidden account number first.
constexpr std::array<int, 6> merusaWidths{0, 3700, 800, 3000, 1200, 1200};

int merusaTop(int row)
{
    return 96 + merusaRowHeight * row;
}

int merusaLeft(int column)
{
    int x = 10;
    for (int i = 0; i < column; ++i)
        x += merusaWidths[size_t(i)] / 15 + 3;
    return x;
}

void merusaCell(int column, int row, const QString& text, qint32 align)
{
    PrintJobText({merusaLeft(column), merusaTop(row), merusaLeft(column) + merusaWidths[size_t(column)] / 15,
                  merusaTop(row) + merusaRowHeight},
                 text, align);
}

void merusaTotals(int row, double debit, double credit)
{
    const QString format = AmountFormat();
    for (int column : {4, 5}) {
        PrintJobLine(merusaLeft(column), merusaTop(row) - 5, merusaLeft(column) + merusaWidths[size_t(column)] / 15,
                     merusaTop(row) - 5);
        merusaCell(column, row, FormatNum(column == 4 ? debit : credit, format), PrintJobAlign::Right);
    }
}

void merusaHead(const QString& title, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(title, QString(), page, true, 0);
    PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
    const std::array<QString, 6> headers{QString(), QStringLiteral("Compte"), QStringLiteral("Pièce"),
                                         QStringLiteral("Libellé"), QStringLiteral("Débit"), QStringLiteral("Crédit")};
    for (int column = 1; column < 6; ++column)
        merusaCell(column, 0, headers[size_t(column)], PrintJobAlign::Centre);
    PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
    PrintJobLine(10, merusaTop(0) - 5, 735, merusaTop(0) - 5);
    PrintJobLine(10, merusaTop(1) + 5, 735, merusaTop(1) + 5);
}

} // namespace

void PrintMerusaList(const QString& title, const MerusaFile& file)
{
    const QString format = AmountFormat();
    int row = 0;
    qint16 page = 0;
    double debit = 0;
    double credit = 0;
    for (const MerusaRow& line : file.rows) {
        if (row > merusaLastRow) {
            merusaTotals(row, debit, credit);
            EndPrintPage();
            row = 0;
        }
        if (row == 0) {
            merusaHead(title, ++page);
            row = 2;
        }
        merusaCell(1, row, line.account, PrintJobAlign::Left);
        merusaCell(2, row, line.piece, PrintJobAlign::Left);
        merusaCell(3, row, line.label, PrintJobAlign::Left);
        if (line.amount < 0) {
            merusaCell(4, row, FormatNum(-line.amount, format), PrintJobAlign::Right);
            debit += -line.amount;
        } else {
            merusaCell(5, row, FormatNum(line.amount, format), PrintJobAlign::Right);
            credit += line.amount;
        }
        ++row;
    }
    if (page == 0)
        merusaHead(title, ++page);
    merusaTotals(row + 1, debit, credit);
    EndPrintPage();
}

} // namespace kvb
