#include "print/job/format/printjobwrap.h"

#include "platform/vb/strings/strings.h"
#include "print/render/printfonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <map>

namespace kvb {

namespace {

// The shell's measuring picture: a surface of 96 dots per inch, so that one pixel is one page
// unit whatever the screen, with the fonts the renderer draws in.
struct JobWrapMeasure {
    QImage surface;
    QFont font;
    // The widths already measured, by font: the same words come back label after label in the
    // long listings, which switch between a few fonts. A table is forgotten when it grows large.
    std::map<QString, QHash<QString, int>> widthsByFont;
    QHash<QString, int>* widths = nullptr;
    // The fonts already set, by the arguments that asked for them.
    struct Asked {
        QFont font;
        QHash<QString, int>* widths;
    };
    QHash<QString, Asked> fontsByAsk;

    JobWrapMeasure() : surface(1, 1, QImage::Format_RGB32)
    {
        InstallPrintFonts();
        constexpr int dotsPerMeter = 3780; // 96 dots per inch
        surface.setDotsPerMeterX(dotsPerMeter);
        surface.setDotsPerMeterY(dotsPerMeter);
        font.setFamily(QStringLiteral("Arial"));
        font.setPointSize(10);
        widths = &widthsByFont[font.key()];
    }
};

JobWrapMeasure& jobwrapMeasure()
{
    static JobWrapMeasure measure;
    return measure;
}

const QString jobwrapCrLf = QStringLiteral("\r\n");

int jobwrapWidth(const QString& text)
{
    JobWrapMeasure& measure = jobwrapMeasure();
    if (const auto known = measure.widths->constFind(text); known != measure.widths->cend())
        return *known;
    if (measure.widths->size() >= 20000)
        measure.widths->clear();
    const int width = QFontMetrics(measure.font, &measure.surface).horizontalAdvance(text);
    measure.widths->insert(text, width);
    return width;
}

// The longest leading piece of the word that fits the width, at least one character.
qsizetype jobwrapFittingLength(const QString& word, qint32 width)
{
    qsizetype length = 1;
    while (length < word.size() && jobwrapWidth(word.left(length + 1)) <= width)
        ++length;
    return length;
}

// One paragraph: its output and its number of lines.
int jobwrapParagraph(QString rest, qint32 width, QString& out)
{
    int lines = 1;
    int x = 0;
    while (!rest.isEmpty()) {
        const qsizetype blank = rest.indexOf(u' ');
        if (blank >= 0) {
            const QString word = rest.left(blank);
            const int wordWidth = jobwrapWidth(word);
            if (x + wordWidth > width && x > 0) {
                if (!out.endsWith(jobwrapCrLf))
                    out += jobwrapCrLf;
                ++lines;
                x = 0;
            } else if (wordWidth > width) {
                const qsizetype fit = jobwrapFittingLength(word, width);
                out += word.left(fit);
                x = jobwrapWidth(word.left(fit) + u' ');
                rest = rest.mid(fit);
            } else {
                out += word + u' ';
                x += jobwrapWidth(word + u' ');
                rest = rest.mid(blank + 1).trimmed();
            }
            continue;
        }
        QString word = rest;
        if (x + jobwrapWidth(word) > width && !out.isEmpty() && !out.endsWith(jobwrapCrLf)) {
            out += jobwrapCrLf;
            ++lines;
        }
        while (jobwrapWidth(word) > width && word.size() > 1) {
            const qsizetype fit = jobwrapFittingLength(word, width);
            out += word.left(fit) + jobwrapCrLf;
            ++lines;
            word = word.mid(fit);
        }
        out += word + jobwrapCrLf;
        x = 0;
        rest.clear();
    }
    return lines;
}

} // namespace

void SetPrintJobMeasureFont(const QString& name, int size, bool bold, bool italic, bool underline,
                            bool strikethrough)
{
    JobWrapMeasure& measure = jobwrapMeasure();
    // Every page of a long listing sets the same few fonts again: each is made once.
    const QString asked = name + u'|' + QString::number(size) + u'|' + QChar(u'0' + bold) + QChar(u'0' + italic) +
                          QChar(u'0' + underline) + QChar(u'0' + strikethrough);
    if (const auto known = measure.fontsByAsk.constFind(asked); known != measure.fontsByAsk.cend()) {
        measure.font = known->font;
        measure.widths = known->widths;
        return;
    }
    QFont font = measure.font;
    // The documents' own fonts are known through their substitutes; an unknown one keeps the
    // family in use, so it is not kept.
    const bool known = !QFont::substitutes(name).isEmpty() || QFontDatabase::families().contains(name, Qt::CaseInsensitive);
    if (known)
        font.setFamily(name);
    font.setPointSize(std::max(size, 1));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethrough);
    measure.font = font;
    measure.widths = &measure.widthsByFont[font.key()];
    if (known)
        measure.fontsByAsk.insert(asked, {font, measure.widths});
}

double PrintJobTextWidth(const QString& text)
{
    return jobwrapWidth(text);
}

double PrintJobTextHeight()
{
    return QFontMetrics(jobwrapMeasure().font, &jobwrapMeasure().surface).height();
}

qint16 WrapPrintText(const QString& text, QString& wrapped, qint32 width, bool keepParagraphs)
{
    QString work = platform::Trim(text) + jobwrapCrLf;
    work.replace(u'\t', u' ');
    QStringList paragraphs;
    if (keepParagraphs) {
        qsizetype start = 0;
        for (qsizetype cr = work.indexOf(u'\r'); cr >= 0; cr = work.indexOf(u'\r', start)) {
            paragraphs.append(work.mid(start, cr - start));
            start = cr + 1;
            if (start < work.size() && work.at(start) == u'\n')
                ++start;
        }
    } else {
        paragraphs.append(work.replace(jobwrapCrLf, QStringLiteral(" ")));
    }
    QStringList outputs;
    int lines = 0;
    for (const QString& paragraph : paragraphs) {
        QString out;
        lines += jobwrapParagraph(paragraph, width, out);
        if (keepParagraphs && out.endsWith(jobwrapCrLf))
            out.chop(jobwrapCrLf.size());
        outputs.append(out);
    }
    wrapped = outputs.join(jobwrapCrLf);
    return wrapped.isEmpty() ? 0 : qint16(std::min(lines, int(std::numeric_limits<qint16>::max())));
}

} // namespace kvb
