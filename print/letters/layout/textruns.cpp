#include "print/letters/layout/textruns.h"

#include "print/job/printjob.h"
#include "print/job/format/printjobwrap.h"
#include "print/job/format/printjobwriters.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace kvb {

namespace {

// A tab becomes the fewest blanks at least this wide.
constexpr double textrunsTabWidth = 48;
// Where the lines go on the pages after the first.
constexpr int textrunsNextPageTop = 100;

struct TextRunFont {
    QString name;
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const TextRunFont&) const = default;
};

struct TextRunChar {
    QChar ch;
    TextRunFont font;
};

TextRunFont textrunsFont(const QTextCharFormat& format, const QFont& base)
{
    const QStringList families = format.fontFamilies().toStringList();
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : base.pointSizeF();
    return {families.isEmpty() ? base.family() : families.first(), int(points + 0.5), format.fontWeight() >= QFont::Bold,
            format.fontItalic(), format.fontUnderline()};
}

void textrunsMeasureIn(const TextRunFont& font)
{
    SetPrintJobMeasureFont(font.name, font.size, font.bold, font.italic, font.underline, false);
}

// The characters of a paragraph with their fonts, tabs turned into blanks.
QList<TextRunChar> textrunsParagraph(const QTextBlock& block, const QFont& base)
{
    QList<TextRunChar> chars;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const TextRunFont font = textrunsFont(fragment.charFormat(), base);
        for (const QChar ch : fragment.text()) {
            if (ch != u'\t') {
                chars.append({ch == QChar::Nbsp ? QChar(u' ') : ch, font});
                continue;
            }
            textrunsMeasureIn(font);
            QString blanks(1, u' ');
            while (PrintJobTextWidth(blanks) < textrunsTabWidth)
                blanks += u' ';
            for (int i = 0; i < blanks.size(); ++i)
                chars.append({u' ', font});
        }
    }
    return chars;
}

class TextRunPlacer {
public:
    explicit TextRunPlacer(const PrintJobRect& rect) : rect_(rect), top_(rect.Top) {}

    // Writes the characters [from, to) as one line of that height.
    void placeLine(const QList<TextRunChar>& chars, qsizetype from, qsizetype to, int height)
    {
        if (top_ + height > rect_.Bottom) {
            EndPrintPage();
            NewPrintPage();
            top_ = textrunsNextPageTop;
        }
        const int bottom = top_ + height;
        double left = rect_.Left;
        qsizetype start = from;
        while (start < to) {
            qsizetype end = start + 1;
            while (end < to && chars[end].font == chars[start].font)
                ++end;
            QString text;
            for (qsizetype i = start; i < end; ++i)
                text += chars[i].ch;
            const TextRunFont& font = chars[start].font;
            PrintJobFont(font.name, qint16(font.size), font.bold, font.underline, font.italic);
            const double right = left + PrintJobTextWidth(text);
            PrintJobText({qint32(left), top_, qint32(right), bottom}, text, 0);
            left = right;
            start = end;
        }
        top_ = bottom;
    }

private:
    PrintJobRect rect_;
    int top_;
};

} // namespace

void PrintRtfTextRuns(const QTextDocument& letter, const PrintJobRect& rect)
{
    const double available = rect.Right - rect.Left;
    const QFont base = letter.defaultFont();
    TextRunPlacer placer(rect);
    for (QTextBlock block = letter.begin(); block.isValid(); block = block.next()) {
        const QList<TextRunChar> chars = textrunsParagraph(block, base);
        if (chars.isEmpty()) {
            // An empty paragraph is a line of its own font's height.
            textrunsMeasureIn(textrunsFont(block.charFormat(), base));
            placer.placeLine(chars, 0, 0, int(PrintJobTextHeight()));
            continue;
        }
        qsizetype start = 0;
        while (start < chars.size()) {
            double width = 0;
            int height = 0;
            qsizetype end = start;
            qsizetype next = chars.size();
            while (end < chars.size()) {
                textrunsMeasureIn(chars[end].font);
                width += PrintJobTextWidth(QString(chars[end].ch));
                if (width > available && end > start) {
                    qsizetype blank = end - 1;
                    while (blank > start && chars[blank].ch != u' ')
                        --blank;
                    if (chars[blank].ch == u' ') {
                        end = blank;
                        next = blank + 1;
                    } else {
                        next = end;
                    }
                    break;
                }
                height = std::max(height, int(PrintJobTextHeight()));
                ++end;
            }
            if (end >= chars.size())
                next = chars.size();
            placer.placeLine(chars, start, end, height);
            start = next;
        }
    }
}

} // namespace kvb
