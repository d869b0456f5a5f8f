// Pieces printed through Qt's print support on a printer of the machine by its name, or into a
// PDF file (the tests' printer).
#pragma once

#include "payments/printing/pieceprinter.h"

namespace kvb {

class QtPiecePrinter : public PiecePrinter {
public:
    // pdfFile: every piece is written there instead of reaching a printer.
    explicit QtPiecePrinter(const QString& pdfFile = QString()) : pdfFile_(pdfFile) {}
    QString Print(const QString& printerName, const QStringList& lines, const LayoutGraphic& graphic) override;

private:
    QString pdfFile_;
};

} // namespace kvb
