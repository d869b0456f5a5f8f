#include "print/layout/linecut.h"

#include <QStringList>

namespace kvb {

void SplitTextLines(const QString& text, QString& line1, QString& line2, QString& line3, QString& line4,
                    QString& line5)
{
    const QStringList pieces = text.split(QStringLiteral("\r\n"));
    QString* lines[] = {&line1, &line2, &line3, &line4, &line5};
    for (qsizetype i = 0; i < 5; ++i)
        *lines[i] = i < pieces.size() ? pieces.at(i) : QString();
}

qint16 WrapTextChars(QString& text, QString& wrapped, qint16 width)
{
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    wrapped.clear();
    if (width < 1)
        return 0;

    QStringList lines{QString()};
    QString word;
    // The word ends at a blank, or at the end of the text: it goes on the current line, or on a
    // new one when the line would grow past the width.
    const auto placeWord = [&](bool withBlank) {
        if (lines.last().size() + word.size() > width)
            lines.append(QString());
        lines.last() += word;
        if (withBlank)
            lines.last() += u' ';
        word.clear();
    };
    for (const QChar c : std::as_const(text)) {
        if (c == u' ') {
            placeWord(true);
            continue;
        }
        word += c;
        if (word.size() >= width) {
            // A word as long as a line is placed at once; what passes the width starts the next line.
            QString& current = lines.last();
            current += word;
            word.clear();
            const QString overflow = current.mid(width);
            current.truncate(width);
            lines.append(overflow);
        }
    }
    placeWord(false);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        line = line.left(width).leftJustified(width, u' ');
    wrapped = lines.join(u'\r');
    return qint16(std::min<qsizetype>(lines.size(), std::numeric_limits<qint16>::max()));
}

} // namespace kvb
