#include "payments/printlog/lcriduplicate.h"

#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/settings/knownfolders.h"
#include "platform/vb/variant/conversions.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwriters.h"
#include "print/output/dispatch.h"
#include "print/output/printoutputpicture.h"

#include <QRegularExpression>

namespace kvb {

namespace {

constexpr qsizetype ShownColumns = 86;
constexpr qint32 LineHeight = 15;

} // namespace

QStringList DuplicateLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

qsizetype DuplicateFirstColumn(const QStringList& lines)
{
    qsizetype width = 0;
    for (QString line : lines) {
        line.replace(u'\t', QString(7, u' '));
        while (line.endsWith(u' '))
            line.chop(1);
        width = qMax(width, line.size());
    }
    return width < ShownColumns ? 1 : width - (ShownColumns - 1);
}

void DrawLcriDuplicata(const platform::db::Recordset& row)
{
    const QStringList lines = DuplicateLines(platform::CStr(GetField(row, QStringLiteral("DUPLI"))));
    const qsizetype first = DuplicateFirstColumn(lines);
    PrintJobFont(QStringLiteral("Arial"), 12, false, false, false);
    PrintPictureFile(GetDataFolder() + QStringLiteral("Anx\\duplicata.wmf"));
    PrintJobFont(QStringLiteral("Courier New"), 11, true, false, false);
    const QString piece = platform::CStr(GetField(row, QStringLiteral("PIECE")));
    const bool cancelled = platform::CLng(GetField(row, QStringLiteral("ETAT"))) == 0;
    PrintJobText({0, 10, 715, 26}, piece + u' ' + (cancelled ? QStringLiteral("ANNULÉ") : QString()), PrintJobAlign::Right);
    PrintJobFont(QStringLiteral("Courier New"), 11, false, false, false);
    qint32 top = 32;
    for (QString line : lines) {
        line.replace(u'\t', QString(8, u' '));
        PrintJobText({10, top, 760, top + LineHeight}, line.mid(first - 1), PrintJobAlign::Left);
        top += LineHeight;
    }
}

bool PrintLcriDuplicata(qint32 num)
{
    const platform::db::Recordset row = MainDb().OpenRecordset(QStringLiteral("SELECT * FROM LCRI WHERE NUM=?"),
                                                               platform::db::dbOpenSnapshot, {num});
    if (row.Eof() || platform::CStr(GetField(row, QStringLiteral("DUPLI"))).isEmpty())
        return false;
    OpenPrintJob(QStringLiteral("Duplicata"));
    NewPrintPage();
    DrawLcriDuplicata(row);
    EndPrintPage();
    ClosePrintJob();
    DispatchPrintJob(true, 1, true, 0, 0);
    return true;
}

} // namespace kvb
