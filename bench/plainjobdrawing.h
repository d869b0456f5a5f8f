// The plain side of the PDF benchmarks that draw a program's own job: what the job draws, page by
// page, taken once from the closed job (outside the timing) as plain QPainter takes it, then drawn
// with plain QPainter into a PDF writer set up as the engine's (bench/plainpdf.h).
#pragma once

#include "bench/plainpdf.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjob.h"
#include "print/job/printjobstate.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace kvbbench {

struct PlainDrawing {
    enum Kind { Page, Text, Frame, Font, Line };
    Kind kind;
    QRect rect;
    QString text;
    int flags = 0;
    QFont font;
};

// The texts, fonts, frames and lines of a job; others counts the records of any other kind, which
// the plain side does not draw.
class PlainJobDrawings : public kvb::PrintJobSink {
public:
    std::vector<PlainDrawing> drawings;
    int others = 0;

    void beginPage(qint16) override { drawings.push_back({PlainDrawing::Page, {}, {}, 0, {}}); }
    void text(const kvb::PrintJobRect& r, const QString& text, qint32 flags) override
    {
        const int align = (flags & 3) == kvb::PrintJobAlign::Centre ? Qt::AlignHCenter
                          : (flags & 3) == kvb::PrintJobAlign::Right ? Qt::AlignRight
                                                                      : Qt::AlignLeft;
        const int wrap = (flags & kvb::PrintJobAlign::WordWrap) ? Qt::TextWordWrap : Qt::TextSingleLine;
        drawings.push_back({PlainDrawing::Text, PlainPdfRect(r.Left, r.Top, r.Right, r.Bottom), text,
                            align | wrap | Qt::AlignVCenter, {}});
    }
    void frame(const kvb::PrintJobRect& r) override
    {
        drawings.push_back({PlainDrawing::Frame, PlainPdfRect(r.Left, r.Top, r.Right, r.Bottom), {}, 0, {}});
    }
    void font(const QString& name, qint32 size, bool bold, bool italic, bool underline) override
    {
        QFont font(name);
        font.setPointSize(size);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        drawings.push_back({PlainDrawing::Font, {}, {}, 0, font});
    }
    void line(qint32 x1, qint32 y1, qint32 x2, qint32 y2) override
    {
        drawings.push_back({PlainDrawing::Line, PlainPdfRect(x1, y1, x2, y2), {}, 0, {}});
    }
    void otherRecord(const kvb::PrintJobRecord&) override { ++others; }

    int Count(PlainDrawing::Kind kind) const
    {
        int count = 0;
        for (const PlainDrawing& d : drawings)
            count += d.kind == kind;
        return count;
    }
};

// The drawings of the job last closed by the engine.
inline PlainJobDrawings ReadPlainJobDrawings()
{
    PlainJobDrawings made;
    kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, made);
    return made;
}

// The drawings by plain QPainter into a PDF file at pdfPath, set up as the engine's.
inline void DrawPlainJobPdf(const QString& pdfPath, const PlainJobDrawings& drawings)
{
    QPdfWriter writer(pdfPath);
    SetUpPlainPdf(writer);
    QPainter painter(&writer);
    bool first = true;
    for (const PlainDrawing& d : drawings.drawings) {
        switch (d.kind) {
        case PlainDrawing::Page:
            if (!first)
                writer.newPage();
            first = false;
            break;
        case PlainDrawing::Text: painter.drawText(d.rect, d.flags, d.text); break;
        case PlainDrawing::Frame: painter.drawRect(d.rect); break;
        case PlainDrawing::Font: painter.setFont(d.font); break;
        case PlainDrawing::Line: painter.drawLine(d.rect.topLeft(), d.rect.topLeft() + QPoint(d.rect.width(), d.rect.height())); break;
        }
    }
    painter.end();
}

// A plain PDF case: each run does the case's reads, then draws the drawings into the PDF file at
// pdfPath; skipped when the job holds records the plain side does not draw.
template <typename Reads>
void RunPlainJobPdf(benchmark::State& state, const PlainJobDrawings& drawings, const QString& pdfPath, Reads reads)
{
    if (drawings.others > 0)
        state.SkipWithError("the job draws records the plain side does not");
    for (auto _ : state) {
        benchmark::DoNotOptimize(reads());
        DrawPlainJobPdf(pdfPath, drawings);
    }
    state.counters["texts"] = drawings.Count(PlainDrawing::Text);
    state.counters["pages"] = drawings.Count(PlainDrawing::Page);
}

} // namespace kvbbench
