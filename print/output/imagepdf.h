// A scanned picture (JPEG, PNG, GIF, TIFF) made a PDF document, one page per frame, each frame
// fitted into an A4 page, so that it can be sent or merged with the PDF documents.
#pragma once

#include <QString>

namespace kvb {

// Both are path texts of the system. True when the PDF was written; False when the picture
// cannot be read (a partial PDF is then removed).
bool WriteImagePdf(const QString& image, const QString& pdf);

} // namespace kvb
