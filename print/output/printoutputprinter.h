// The printers of the machine (the platform's printers, through CUPS), the choice of the
// program's printer among them, and the printer device the output stage opens. Tests put a
// printer list and a printer device of their own in place (a PDF file stands in for paper).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPrinter;

namespace kvb {

// The printers of the machine, in the platform's order; empty when it has none.
QStringList SystemPrinterNames();

// SetDefaultPrinter: makes the printer of that name the program's printer
// (CurrentPrinterDeviceName). 0, and nothing changed, when the machine has no printer of that
// name; else 1. The machine's own default is left as the office set it.
int SetDefaultPrinter(const QString& deviceName);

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
