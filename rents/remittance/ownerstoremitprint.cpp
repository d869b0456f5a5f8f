#include "rents/remittance/ownerstoremitprint.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"
#include "platform/uiservices/hourglass.h"

#include <cmath>

namespace kvb {

const OwnerToRemitColumn OwnerToRemitColumns[OwnerToRemitColumnCount] = {
    {"num", 0, 0, 0},          {"Propriétaire", 2700, 3600, 0}, {"Report", 900, 900, 1},      {"Débit", 900, 900, 1},
    {"Crédit", 900, 900, 1},   {"", 20, 20, 1},                 {"A garder", 900, 0, 1},      {"A reverser", 900, 900, 1},
    {"Solde", 900, 900, 1},    {"NumEcrVerse", 0, 0, 1},        {"Sélect.", 600, 600, 2},     {"A recevoir", 950, 950, 1},
    {"Mode", 900, 900, 1},
};

namespace {

QString ownerstoremitprintAmount(double amount)
{
    return std::abs(amount) < 0.01 ? QString() : FormatNum(amount, AmountFormat());
}

qint32 ownerstoremitprintTop(int line)
{
    return 96 + 14 * line;
}

void ownerstoremitprintLine(int line, const QStringList& cells, bool farm, bool header)
{
    qint32 left = 10;
    for (int col = 1; col < OwnerToRemitColumnCount; ++col) {
        const OwnerToRemitColumn& column = OwnerToRemitColumns[col];
        const int width = (farm ? column.farmWidth : column.rentWidth) / 15;
        if (width == 0)
            continue;
        const qint32 align = header || column.align == 2 ? PrintJobAlign::Centre
                                                         : (column.align == 1 ? PrintJobAlign::Right : PrintJobAlign::Left);
        if (!cells.value(col).isEmpty())
            PrintJobText({left, ownerstoremitprintTop(line), left + width, ownerstoremitprintTop(line) + 14}, cells.value(col), align);
        left += width + 3;
    }
}

} // namespace

QStringList OwnerToRemitCells(const OwnerToRemit& row, bool selected)
{
    return {QString::number(row.num),
            row.label,
            ownerstoremitprintAmount(row.report),
            ownerstoremitprintAmount(row.debit),
            ownerstoremitprintAmount(row.credit),
            QString(),
            ownerstoremitprintAmount(row.kept),
            ownerstoremitprintAmount(row.toRemit),
            ownerstoremitprintAmount(row.balance),
            QString::number(row.marker),
            selected ? QStringLiteral("Oui") : QString(),
            row.toReceive > 0 ? ownerstoremitprintAmount(row.toReceive) : QString(),
            RemittanceModeShortText(row.mode)};
}

void PrintOwnersToRemit(const QList<QStringList>& rows, bool farm, const QString& title)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    platform::ui::SetHourglass(true);
    const ReportHeaderTexts header = ReadReportHeaderTexts(0);
    QStringList headings;
    for (const OwnerToRemitColumn& column : OwnerToRemitColumns)
        headings << QString::fromUtf8(column.caption);
    OpenPrintJob(title);
    int line = 0;
    int page = 0;
    for (const QStringList& row : rows) {
        if (line == 0) {
            NewPrintPage();
            DrawReportHeader(title, QString(), qint16(++page), header.officeLine, header.dateText, header.entryNoText, true, 0);
            PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
            ownerstoremitprintLine(0, headings, farm, true);
            PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
            PrintJobLine(10, ownerstoremitprintTop(0) - 5, 735, ownerstoremitprintTop(0) - 5);
            PrintJobLine(10, ownerstoremitprintTop(1) + 5, 735, ownerstoremitprintTop(1) + 5);
            line = 2;
        }
        ownerstoremitprintLine(line, row, farm, false);
        if (++line > OwnerToRemitLastLine) {
            EndPrintPage();
            line = 0;
        }
    }
    if (line != 0 || page == 0) {
        if (page == 0) {
            NewPrintPage();
            DrawReportHeader(title, QString(), qint16(++page), header.officeLine, header.dateText, header.entryNoText, true, 0);
        }
        EndPrintPage();
    }
    ClosePrintJob();
    platform::ui::SetHourglass(false);
    DispatchPrintJob(answer);
}

} // namespace kvb
