/*
 * Lays out the journal's rows as printed pages, placing text by line numbers that are turned into
 * vertical positions. Each page begins with the criteria and the column titles, and the head hands
 * back the line where rows may start, since its height depends on the criteria. The printing loop
 * then carries that line forward by the height of each wrapped text and asks for a new head once
 * the page is full. The job is opened before the first head and closed after the last page has
 * ended.
 */
#include "shell/users/userhistoprint.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"
#include "print/layout/reportheader.h"

namespace kvb {

namespace {

constexpr int userhistoprintLineHeight = 14;
constexpr int userhistoprintLinesPerPage = 60;

int userhistoprintY(int line)
{
    return 96 + userhistoprintLineHeight * line;
}

void userhistoprintText(int left, int right, int line, const QString& text, qint32 align = PrintJobAlign::Left,
                        int lines = 1)
{
    PrintJobText({left, userhistoprintY(line), right, userhistoprintY(line) + userhistoprintLineHeight * lines}, text,
                 align);
}

void userhistoprintFont(bool bold, bool underline = false)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, underline, false);
}

// The page head; gives the line of the first row.
int userhistoprintHead(const UserHistoPrintHead& head, qint16 page)
{
    NewPrintPage();
    PrintReportHeader(head.title, head.subtitle, page, true, 0);
    userhistoprintFont(true, true);
    userhistoprintText(10, 310, -1, QStringLiteral("CRITERES DE RECHERCHE :"));
    userhistoprintFont(false);
    int line = 0;
    userhistoprintText(10, 735, line, QStringLiteral("Type d'opération : ") + head.kindText);
    if (!head.user.isEmpty())
        userhistoprintText(10, 735, ++line, QStringLiteral("Utilisateur : ") + head.user);
    userhistoprintText(10, 735, ++line, UserHistoDatesLine(head.from, head.to));
    line += 2;
    userhistoprintFont(true);
    userhistoprintText(10, 130, line, QStringLiteral("DATE"), PrintJobAlign::Centre);
    userhistoprintText(133, 178, line, QStringLiteral("AUTEUR"), PrintJobAlign::Centre);
    userhistoprintText(183, 383, line, QStringLiteral("OPERATION"), PrintJobAlign::Centre);
    userhistoprintText(386, 736, line, QStringLiteral("LIBELLE"));
    const int top = userhistoprintY(line);
    PrintJobLine(10, top - 2, 735, top - 2);
    PrintJobLine(10, top + 16, 735, top + 16);
    PrintJobLine(10, top + 18, 735, top + 18);
    // Back to the plain font before returning, as the rows are written without setting one.
    userhistoprintFont(false);
    return line + 2;
}

} // namespace

QString UserHistoDatesLine(const QString& from, const QString& to)
{
    // The dates are only tested here; the line repeats the texts as typed.
    const bool hasFrom = platform::IsDate(platform::Variant(from));
    const bool hasTo = platform::IsDate(platform::Variant(to));
    if (hasFrom && hasTo)
        return QStringLiteral("Date - A partir du : ") + from + QStringLiteral(" Jusqu'au : ") + to;
    if (hasFrom)
        return QStringLiteral("Date - A partir du : ") + from;
    if (hasTo)
        return QStringLiteral("Date - Jusqu'au : ") + to;
    return QStringLiteral("Date : sans limite");
}

void PrintUserHisto(const UserHistoPrintHead& head, const QList<UserHistoRow>& rows)
{
    OpenPrintJob(head.title);
    qint16 page = 1;
    int line = userhistoprintHead(head, page);
    if (rows.isEmpty())
        userhistoprintText(10, 360, line, QStringLiteral("NÉANT"));
    for (const UserHistoRow& row : rows) {
        if (line > userhistoprintLinesPerPage) {
            EndPrintPage();
            line = userhistoprintHead(head, ++page);
        }
        // A continuation line leaves the first three columns blank, also when it comes first on a
        // new page.
        if (row.opensOperation()) {
            userhistoprintText(10, 130, line,
                               row.date.isNull() ? QString() : platform::Format(row.date, QStringLiteral("DD.MM.YYYY - hh:mm:ss")),
                               PrintJobAlign::Centre);
            userhistoprintText(133, 178, line, row.user, PrintJobAlign::Centre);
            userhistoprintText(181, 381, line, UserHistoKindLabel(row.kind), PrintJobAlign::Centre);
        }
        QString wrapped;
        // An empty text still counts as one line, otherwise the next row would be printed over
        // this one. The 335 given to the wrap is a little under the 350 the column spans.
        const int lines = std::max<int>(1, WrapPrintText(row.text(), wrapped, 335, false));
        userhistoprintText(384, 734, line, wrapped, PrintJobAlign::Left, lines);
        line += lines;
    }
    // Within the loop a page is ended only to start another, so the last one, or the single page
    // of an empty result, is ended here.
    EndPrintPage();
    ClosePrintJob();
}

} // namespace kvb
