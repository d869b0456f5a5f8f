#include "payments/ui/qtpieceprinter.h"

#include "print/job/printjobstate.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace kvb {

QString QtPiecePrinter::Print(const QString& printerName, const QStringList& lines, const LayoutGraphic& graphic)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfFile_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile_);
    } else {
        // The journal's printer when the machine has it, else the program's printer; the
        // machine's default printer is not changed.
        const QString name = QPrinterInfo::availablePrinterNames().contains(printerName) ? printerName : CurrentPrinterDeviceName();
        if (name.isEmpty())
            return QString();
        printer.setPrinterName(name);
    }
    printer.setDocName(QStringLiteral("LCR"));
    QPainter painter;
    if (!printer.isValid() || !painter.begin(&printer))
        return QString();
    const double pointsToDevice = printer.resolution() / 72.0;
    QString mode;
    if (graphic.on()) {
        QFont font(graphic.font);
        font.setPointSizeF(graphic.size);
        painter.setFont(font);
        for (qsizetype k = 0; k < lines.size(); ++k)
            painter.drawText(QPointF(graphic.left * pointsToDevice, (graphic.top + graphic.inter * double(k)) * pointsToDevice),
                             lines[k].isEmpty() ? QStringLiteral(" ") : lines[k]);
        mode = QStringLiteral("Mode graphique");
    } else {
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSize(10);
        painter.setFont(font);
        const QFontMetrics metrics(painter.font(), &printer);
        double y = metrics.ascent();
        for (const QString& line : lines) {
            painter.drawText(QPointF(0, y), line.isEmpty() ? QStringLiteral(" ") : line);
            y += metrics.lineSpacing();
        }
        mode = QStringLiteral("Mode générique");
    }
    return painter.end() ? mode : QString();
}

} // namespace kvb
