// Several PDF files merged into one by poppler's "pdfunite" (installed with the program; started
// with its argument list, never through a shell).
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

} // namespace kvb
