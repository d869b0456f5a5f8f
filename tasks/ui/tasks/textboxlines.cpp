/*
 * Counts the lines a text fills in a box by wrapping it with the print job's text measuring.
 */
#include "tasks/ui/tasks/textboxlines.h"

#include "platform/uiservices/twips.h"
#include "print/job/format/printjobwrap.h"

#include <QPlainTextEdit>
#include <QString>

namespace kvb {

int CountTextBoxLines(const QPlainTextEdit& box, const QString& text)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body = body.trimmed();
    if (body.isEmpty())
        return 0;
    const QFont font = box.font();
    // The wrap below measures with this font, so it has to be set before the loop.
    SetPrintJobMeasureFont(font.family(), font.pointSize(), font.bold(), font.italic(), font.underline(), false);
    const qint32 width = std::max(1, box.width() - platform::ui::TwipsToPixelsX(165));
    int lines = 0;
    QString wrapped;
    // An empty paragraph still takes a line: two short words with a blank line between them count
    // 1 + 1 + 1 = 3.
    for (const QString& paragraph : body.split(u'\n'))
        lines += std::max<int>(1, WrapPrintText(paragraph, wrapped, width, false));
    return lines;
}

} // namespace kvb
