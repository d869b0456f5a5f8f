// The platform's printers (through CUPS) as the engine's logic reaches them
// (print/output/machineprinters.h), and the printer device that printing opens on the program's
// printer. Tests put a printer list and a printer device of their own in place (a PDF file stands
// in for paper).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

namespace kvb {

class MachinePrinters;

// The platform's printers, or those of the innermost ScopedPrinterSetup; PrintJob is
// PrintJobOnPrinter. Installed by InstallPrintWindows.
MachinePrinters& PlatformPrinters();

// A printer device on the program's printer; nullptr when there is none or it cannot be opened.
std::unique_ptr<QPrinter> OpenProgramPrinter();

// For a scope (scopes nest): the machine's printers as given, no program's printer chosen, and (when given)
// the printer devices made by the factory.
class ScopedPrinterSetup {
public:
    using Factory = std::function<std::unique_ptr<QPrinter>(const QString& deviceName)>;
    explicit ScopedPrinterSetup(const QStringList& printers, Factory factory = {});
    ~ScopedPrinterSetup();
    ScopedPrinterSetup(const ScopedPrinterSetup&) = delete;
    ScopedPrinterSetup& operator=(const ScopedPrinterSetup&) = delete;

private:
    QString previousChoice_;
};

} // namespace kvb
