// PDF files made from other files: several PDF files merged into one by poppler's "pdfunite"
// (installed with the program; started with its argument list, never through a shell), and a
// picture (JPEG, PNG, GIF, TIFF, one page per frame) made a PDF of its own.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// The merging program's name, looked up in PATH.
inline const QString PdfMergeProgram = QStringLiteral("pdfunite");

// Whether the merging program can be found.
bool PdfMergeAvailable();

// Merges the sources, in order, into target (path texts of the system). False, with no target
// left behind, when the program is missing, fails or writes nothing.
bool MergePdfFiles(const QStringList& sources, const QString& target);

// Writes each frame of the picture as one page of target, fitted to an A4 page in the picture's
// orientation. False, with no target left behind, when the picture cannot be read.
bool ConvertImageToPdf(const QString& picture, const QString& target);

// Whether the file name ends with a picture extension the conversion takes (".jpg", ".jpeg",
// ".png", ".gif", ".tif", ".tiff", any case).
bool IsPdfConvertiblePicture(const QString& fileName);

} // namespace kvb
