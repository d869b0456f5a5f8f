// Pages of the current job (the file at JobPath) drawn on a target, and the page pictures that
// the preview shows and the PDF picture route assembles.
#pragma once

#include "print/job/format/printjobplayer.h"
#include "print/render/render.h"

#include <QImage>
#include <QString>

namespace kvb {

// Reads page n (from 1) of the job and draws its records. In the scan and extraction modes of
// the bank reconciliation report (renderscan.h) the page's records also feed those rules (scan
// mode draws nothing), and the extracted lines are written to "rqb.txt" of the working folder
// and returned; otherwise the answer is "". A damaged page raises before anything is drawn.
QString RenderPrintJobPage(RenderTarget& target, int page, int zoom);
// The same with a reader held open by a loop over the pages, which then reads each page once
// instead of walking the file from its start every time.
QString RenderPrintJobPage(RenderTarget& target, PrintJobReader& reader, int page, int zoom);

// A blank page picture: 793 x 1130 page units at 97 % (as the preview's picture), width and
// height swapped in landscape, at 96 dots per inch times the zoom.
QImage NewPagePicture(int zoom, qint16 orientation);

// Page n of the job drawn on a new page picture (the preview's margin, PageOrientation).
QImage RenderPrintJobPageImage(int page, int zoom);

} // namespace kvb
