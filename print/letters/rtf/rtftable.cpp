#include "print/letters/rtf/rtftable.h"

#include "print/render/rtfescape.h"

#include <cmath>

namespace kvb {

namespace {

constexpr double rtftableTwipsPerCm = 1440.0 / 2.54;
const QString rtftableHeaderEnd = QStringLiteral("viewkind4\\uc1");
constexpr qsizetype rtftableTailLength = 7;

int rtftableTwips(double cm)
{
    return int(std::lround(cm * rtftableTwipsPerCm));
}

QString rtftableBorders(int border)
{
    QString words;
    const auto side = [&words](const char* name) {
        words += QStringLiteral("\\clbrdr") + QLatin1String(name) + QStringLiteral("\\brdrs\\brdrw10");
    };
    if ((border & 1) != 0 || (border & 8) != 0)
        side("l");
    if ((border & 2) != 0)
        side("t");
    if ((border & 4) != 0)
        side("b");
    if ((border & 8) != 0)
        side("r");
    return words;
}

QString rtftableAlign(int align)
{
    switch (align) {
    case 2:
        return QStringLiteral("\\qr");
    case 3:
        return QStringLiteral("\\qc");
    default:
        return QStringLiteral("\\ql");
    }
}

} // namespace

RtfTable::RtfTable(const QString& fontName, int fontSize, int cellMargin)
    : font_(fontName), size_(fontSize), margin_(cellMargin)
{
}

RtfRow& RtfTable::AddRow(double cmHeight)
{
    rows_.append(RtfRow{cmHeight, {}});
    return rows_.last();
}

QString RtfTable::Rtf() const
{
    QString text = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 ") +
                   QString::fromLatin1(RtfEscapedText(font_)) + QStringLiteral(";}}\r\n\\viewkind4\\uc1");
    const int gap = rtftableTwips(margin_ / 100.0);
    for (const RtfRow& row : rows_) {
        text += QStringLiteral("\r\n\\trowd\\trgaph%1").arg(gap);
        if (row.cmHeight > 0)
            text += QStringLiteral("\\trrh%1").arg(rtftableTwips(row.cmHeight));
        int right = 0;
        for (qsizetype i = 0; i < row.cells.size(); ++i) {
            const RtfCell& cell = row.cells.at(i);
            right += rtftableTwips(columns_.value(i, columns_.isEmpty() ? 2.0 : columns_.last()));
            if (cell.verticalAlignment == 1)
                text += QStringLiteral("\\clvertalc");
            text += rtftableBorders(cell.border) + QStringLiteral("\\cellx%1").arg(right);
        }
        for (const RtfCell& cell : row.cells) {
            text += QStringLiteral("\\pard\\intbl") + rtftableAlign(cell.TextAlign) +
                    QStringLiteral("\\sb%1\\sa%2\\f0\\fs%3")
                        .arg(rtftableTwips(cell.spaceBefore))
                        .arg(rtftableTwips(cell.spaceAfter))
                        .arg(size_ * 2);
            text += (cell.FontBold ? QStringLiteral("\\b ") : QStringLiteral("\\b0 ")) +
                    QString::fromLatin1(RtfEscapedText(cell.Value)) + QStringLiteral("\\cell");
        }
        text += QStringLiteral("\\row");
    }
    return text + QStringLiteral("\r\n\\pard\\par\r\n}");
}

QString RtfTableBody(const QString& rtf)
{
    const qsizetype at = rtf.indexOf(rtftableHeaderEnd);
    return at < 0 ? rtf : rtf.mid(at + rtftableHeaderEnd.size());
}

QString RtfTableOpen(const QString& rtf)
{
    return rtf.left(std::max<qsizetype>(0, rtf.size() - rtftableTailLength));
}

} // namespace kvb
