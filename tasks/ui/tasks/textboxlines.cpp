#include "tasks/ui/tasks/textboxlines.h"

#include "platform/uiservices/twips.h"

#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QString>

namespace kvb {

namespace {

// The lines of one paragraph broken at blanks; a word wider than the line is cut.
int textboxlinesParagraph(const QString& paragraph, const QFontMetrics& metrics, int width)
{
    const QStringList words = paragraph.split(u' ', Qt::SkipEmptyParts);
    int lines = 1;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(longer) <= width || line.isEmpty()) {
            line = longer;
        } else {
            ++lines;
            line = word;
        }
        while (metrics.horizontalAdvance(line) > width && line.size() > 1) {
            int fits = line.size() - 1;
            while (fits > 1 && metrics.horizontalAdvance(line.left(fits)) > width)
                --fits;
            line = line.mid(fits);
            ++lines;
        }
    }
    return lines;
}

} // namespace

int CountTextLines(const QString& text, const QFont& font, int widthPixels)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body = body.trimmed();
    if (body.isEmpty())
        return 0;
    const QFontMetrics metrics(font);
    int lines = 0;
    for (const QString& paragraph : body.split(u'\n'))
        lines += textboxlinesParagraph(paragraph, metrics, std::max(1, widthPixels));
    return lines;
}

int CountTextBoxLines(const QPlainTextEdit& box)
{
    return CountTextLines(box.toPlainText(), box.font(), box.width() - platform::ui::TwipsToPixelsX(165));
}

} // namespace kvb
