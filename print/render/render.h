// The one renderer of print jobs: records drawn with QPainter on a printer, a PDF writer or a page
// picture (the preview, the PDF page pictures, reference images). Page units are 1/96 inch; the
// target's scale turns them into device pixels, a page picture is drawn 12 pixels right and 15
// pixels down of its corner (the preview's margin), a zoom above 1 enlarges everything, and a
// landscape job is drawn 40 page units lower.
#pragma once

#include "print/job/format/printjobplayer.h"
#include "print/job/format/printjobrecord.h"

#include <QColor>
#include <QFont>
#include <QHash>

class QPainter;

namespace kvb {

enum class RenderSurface {
    Printer, // a printer or a PDF writer: the origin is the corner of the printable area
    Picture, // a page picture: offset by the preview margin
};

// A device being drawn on, with the drawing state that font and colour records change (as a
// device context keeps its selected font and colour).
struct RenderTarget {
    QPainter* painter = nullptr;
    RenderSurface surface = RenderSurface::Printer;
    double scale = 1.0; // device pixels per page unit: the device's dots per inch / 96
    QFont font;
    QColor color = Qt::black;
    // The font names of the job already looked up: the font database answers through the system's
    // font configuration, far slower than drawing a line of text.
    QHash<QString, bool> knownFonts;
};

// A target on the painter's device, scale from its resolution, default font Arial 10, black.
RenderTarget MakeRenderTarget(QPainter& painter, RenderSurface surface);

// Draws one record (kinds 3, 4 and 23 change the target's state; unknown kinds draw nothing).
// orientation: PageOrientation of the job (2 landscape).
void DrawPrintJobRecord(RenderTarget& target, PrintJobRecord record, int zoom, qint16 orientation);

// The renderer as a sink of the job player: every record drawn on the target.
class PrintJobRenderer : public PrintJobSink {
public:
    PrintJobRenderer(RenderTarget& target, int zoom, qint16 orientation);
    void record(const PrintJobRecord& record) override;

private:
    RenderTarget& target_;
    int zoom_;
    qint16 orientation_;
};

} // namespace kvb
