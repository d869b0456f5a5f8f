// The RTF records' layout: a character range of an RTF text laid out in a rectangle of a device,
// as the rich-text control's format-range request does it: the range starts at the top of the
// rectangle, and only whole lines that fit are drawn.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPolygon>
#include <QRect>

class QPainter;

namespace kvb {

// rect: device pixels; widthTwips: the rectangle's width in twips at zoom 1 (the layout width);
// pixelsPerTwip: the device's scale, zoom included. first: the first character (0 the start);
// end: the position just after the last one (-1 or past the end: to the end of the text).
// clip: when not empty, a further clip region in device pixels.
void DrawRtfRange(QPainter& painter, const QRect& rect, int widthTwips, double pixelsPerTwip, const QByteArray& rtf,
                  int first, int end, const QPolygon& clip = QPolygon());

// The first character that does not fit when the text is laid out widthTwips wide from the line
// holding `first`, in heightTwips: exactly where DrawRtfRange stops drawing that range. The text's
// length when the rest fits. A line (or table row) taller than the height is placed anyway.
int MeasureRtfRange(const QByteArray& rtf, int widthTwips, int heightTwips, int first);

// Where each page of the RTF text begins when it is laid out widthTwips wide in pages heightTwips
// high, whole lines only, as DrawRtfRange draws them: the first character of every page, 0 first.
// A line taller than a page gets a page of its own.
QList<int> RtfPageStarts(const QByteArray& rtf, int widthTwips, int heightTwips);

} // namespace kvb
