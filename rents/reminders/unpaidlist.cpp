#include "rents/reminders/unpaidlist.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/knownfolders.h"
#include "platform/os/files/textfile.h"
#include "platform/uiservices/dialogservice.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"
#include "print/output/dispatch.h"
#include "print/output/printdialog.h"

#include <QFile>

namespace kvb {

const UnpaidColumn UnpaidColumns[UnpaidColumnCount] = {
    {"num", 0, 0, 0},          {"N°bail", 550, 0, 0},     {"Locataire", 2300, 3700, 0}, {"Bail", 2300, 4200, 0},
    {"Echéance", 1000, 0, 1},  {"Impayé", 1000, 1000, 1}, {"Ass.", 600, 0, 1},          {"Pass GRL", 900, 0, 2},
    {"Niv.", 500, 0, 1},       {"Select.", 600, 600, 0},  {"Paiement", 1000, 1000, 0},
};

namespace {

constexpr int unpaidlistLinesPerPage = 60;

qint32 unpaidlistTop(int line)
{
    return 96 + 14 * line;
}

qint32 unpaidlistAlign(int align, bool header)
{
    if (align == 0)
        return PrintJobAlign::Left;
    if (header || align == 2)
        return PrintJobAlign::Centre;
    return PrintJobAlign::Right;
}

// Columns 1 to 10 at the grid's widths / 15, 3 units apart.
void unpaidlistLine(int line, const QStringList& cells, ReminderKind kind, bool header)
{
    qint32 left = 10;
    for (int col = 1; col < UnpaidColumnCount; ++col) {
        const int width = (kind == ReminderKind::Rents ? UnpaidColumns[col].rentWidth : UnpaidColumns[col].farmWidth) / 15;
        if (width == 0)
            continue;
        if (!cells.value(col).isEmpty())
            PrintJobText({left, unpaidlistTop(line), left + width, unpaidlistTop(line) + 14}, cells.value(col),
                         unpaidlistAlign(UnpaidColumns[col].align, header));
        left += width + 3;
    }
}

// Where the "Impayé" column lies.
std::pair<qint32, qint32> unpaidlistAmountColumn(ReminderKind kind)
{
    qint32 left = 10;
    for (int col = 1; col < 5; ++col) {
        const int width = (kind == ReminderKind::Rents ? UnpaidColumns[col].rentWidth : UnpaidColumns[col].farmWidth) / 15;
        if (width > 0)
            left += width + 3;
    }
    return {left, left + 1000 / 15};
}

} // namespace

QStringList UnpaidCells(const UnpaidRow& row)
{
    return {QString::number(row.num), row.noBail, row.tenant,   row.lease, row.due,    FormatNum(row.unpaid, AmountFormat()),
            row.insurance,            row.grl,    row.level,    row.selected, row.payment};
}

void PrintUnpaidList(const std::vector<UnpaidRow>& rows, ReminderKind kind, const QString& title)
{
    PrintDialogAnswer answer;
    if (!ShowPrintDialog(title, answer))
        return;
    const ReportHeaderTexts header = ReadReportHeaderTexts(0);
    QStringList headings;
    for (const UnpaidColumn& column : UnpaidColumns)
        headings << QString::fromUtf8(column.caption);
    OpenPrintJob(title);
    int line = unpaidlistLinesPerPage;
    int page = 0;
    double total = 0;
    const auto newPage = [&] {
        if (page > 0)
            EndPrintPage();
        NewPrintPage();
        DrawReportHeader(title, QString(), qint16(++page), header.officeLine, header.dateText, header.entryNoText, true, 0);
        PrintJobFont(QStringLiteral("Arial"), 8, true, false, false);
        PrintJobLine(10, unpaidlistTop(0) - 2, 735, unpaidlistTop(0) - 2);
        unpaidlistLine(0, headings, kind, true);
        PrintJobLine(10, unpaidlistTop(1) + 2, 735, unpaidlistTop(1) + 2);
        PrintJobFont(QStringLiteral("Arial"), 8, false, false, false);
        line = 2;
    };
    for (const UnpaidRow& row : rows) {
        if (line >= unpaidlistLinesPerPage)
            newPage();
        unpaidlistLine(line++, UnpaidCells(row), kind, false);
        total = RoundMtFormat(total + row.unpaid, 0);
    }
    if (line + 2 > unpaidlistLinesPerPage)
        newPage();
    const auto [left, right] = unpaidlistAmountColumn(kind);
    PrintJobLine(10, unpaidlistTop(line), 735, unpaidlistTop(line));
    PrintJobText({left, unpaidlistTop(line) + 2, right, unpaidlistTop(line) + 16}, FormatNum(total, AmountFormat()), PrintJobAlign::Right);
    EndPrintPage();
    ClosePrintJob();
    DispatchPrintJob(answer);
}

bool ExportUnpaidList(const std::vector<UnpaidRow>& rows)
{
    const QString title = QStringLiteral("Export XLS");
    QString text;
    for (const UnpaidRow& row : rows) {
        QStringList cells = UnpaidCells(row).mid(1);
        cells[4].remove(u' ').remove(QChar(0x00A0));
        text += cells.join(u'\t') + QStringLiteral("\r\n");
    }
    QFile file(DesktopFile(QStringLiteral("EXPORT.XLS")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        platform::ui::MsgBox(QStringLiteral("Impossible de créer le fichier d'export !\r(") + file.errorString() + u')',
                             platform::ui::vbCritical, title);
        return false;
    }
    file.write(platform::EncodeText(text, platform::TextEncoding::Windows1252));
    file.close();
    platform::ui::MsgBox(QStringLiteral("Le fichier EXPORT.XLS a été placé sur le bureau."), platform::ui::vbInformation, title);
    return true;
}

} // namespace kvb
