#include "print/render/renderrtf.h"

#include "print/render/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegion>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace kvb {

namespace {

// The top (or bottom) of the line holding the character, in layout units (twips).
qreal rtfLineEdge(const QTextDocument& document, int position, bool bottom)
{
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid())
        return 0;
    const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(position - block.position()) : QTextLine();
    if (!line.isValid())
        return bottom ? blockRect.bottom() : blockRect.top();
    return blockRect.top() + (bottom ? line.y() + line.height() : line.y());
}

} // namespace

void DrawRtfRange(QPainter& painter, const QRect& rect, int widthTwips, double pixelsPerTwip, const QByteArray& rtf,
                  int first, int end, const QPolygon& clip)
{
    if (rect.width() <= 0 || rect.height() <= 0 || widthTwips <= 0 || pixelsPerTwip <= 0)
        return;
    QTextDocument document;
    ReadRtfDocument(rtf, document);
    document.setTextWidth(widthTwips);

    const int length = std::max(0, document.characterCount() - 1);
    first = std::clamp(first, 0, length);
    if (end < 0 || end > length)
        end = length;
    if (end <= first)
        return;

    const qreal top = rtfLineEdge(document, first, false);
    qreal bottom = rtfLineEdge(document, end - 1, true);
    // Only whole lines that fit in the rectangle are drawn.
    const qreal limit = top + rect.height() / pixelsPerTwip;
    if (bottom > limit) {
        const int cutPosition = document.documentLayout()->hitTest(QPointF(0, limit), Qt::FuzzyHit);
        bottom = cutPosition >= 0 && rtfLineEdge(document, cutPosition, true) > limit
                     ? rtfLineEdge(document, cutPosition, false)
                     : limit;
        bottom = std::min(bottom, limit);
    }
    if (bottom <= top)
        return;

    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    if (!clip.isEmpty())
        painter.setClipRegion(QRegion(clip), Qt::IntersectClip);
    painter.translate(rect.topLeft());
    painter.scale(pixelsPerTwip, pixelsPerTwip);
    painter.translate(0, -top);
    painter.setClipRect(QRectF(0, top, widthTwips, bottom - top), Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, widthTwips, bottom - top);
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

QList<int> RtfPageStarts(const QByteArray& rtf, int widthTwips, int heightTwips)
{
    QList<int> starts{0};
    if (widthTwips <= 0 || heightTwips <= 0)
        return starts;
    QTextDocument document;
    ReadRtfDocument(rtf, document);
    document.setTextWidth(widthTwips);
    qreal pageTop = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = document.documentLayout()->blockBoundingRect(block);
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = blockRect.top() + line.y();
            const int position = block.position() + line.textStart();
            if (top + line.height() > pageTop + heightTwips && top > pageTop && position > starts.last()) {
                starts << position;
                pageTop = top;
            }
        }
    }
    return starts;
}

} // namespace kvb
