// A printer "Laser", made the program's printer, whose pages go to one PDF file for the time of a
// scope: what a window test prints to read the pages back.
#pragma once

#include "print/output/machineprinters.h"
#include "print/ui/output/printoutputprinter.h"

#include <QPrinter>
#include <memory>

namespace kvbtest {

class ScopedPdfPrinter {
public:
    explicit ScopedPdfPrinter(const QString& pdfPath)
        : printers_({QStringLiteral("Laser")}, [pdfPath](const QString& name) {
              auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
              printer->setPrinterName(name);
              printer->setOutputFormat(QPrinter::PdfFormat);
              printer->setOutputFileName(pdfPath);
              return printer;
          })
    {
        kvb::SetDefaultPrinter(QStringLiteral("Laser"));
    }

private:
    kvb::ScopedPrinterSetup printers_;
};

} // namespace kvbtest
