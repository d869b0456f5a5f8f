// The plain side of the PDF benchmarks: a PDF writer set up as the print engine sets its own (600
// dots an inch, A4 portrait, the engine's margins), and the job's units (1/96 inch) in its dots.
#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRect>
#include <QtMath>

namespace kvbbench {

inline constexpr int kPlainPdfDots = 600;
inline constexpr double kPlainPdfScale = kPlainPdfDots / 96.0;

inline void SetUpPlainPdf(QPdfWriter& writer)
{
    writer.setResolution(kPlainPdfDots);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(9, 11.25, 0, 0),
                                     QPageLayout::Point));
}

// A rectangle of the job's units in the writer's dots.
inline QRect PlainPdfRect(int left, int top, int right, int bottom)
{
    return QRect(qRound(left * kPlainPdfScale), qRound(top * kPlainPdfScale), qRound((right - left) * kPlainPdfScale),
                 qRound((bottom - top) * kPlainPdfScale));
}

} // namespace kvbbench
