#include "print/ui/output/printoutputprinter.h"

#include "print/job/printjobstate.h"
#include "print/output/machineprinters.h"
#include "print/ui/output/printoutputprint.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <vector>

namespace kvb {

namespace {

struct PrinterSetupOverride {
    QStringList printers;
    ScopedPrinterSetup::Factory factory;
};

// Scopes nest: the innermost one holds.
std::vector<PrinterSetupOverride>& printerSetupScopes()
{
    static std::vector<PrinterSetupOverride> scopes;
    return scopes;
}

const PrinterSetupOverride* printerSetupOverride()
{
    return printerSetupScopes().empty() ? nullptr : &printerSetupScopes().back();
}

class PlatformPrinterSet final : public MachinePrinters {
public:
    QStringList Names() override
    {
        if (printerSetupOverride())
            return printerSetupOverride()->printers;
        return QPrinterInfo::availablePrinterNames();
    }

    QString DefaultName() override { return QPrinterInfo::defaultPrinterName(); }

    void PrintJob(int copies, bool allPages, int fromPage, int toPage) override
    {
        PrintJobOnPrinter(copies, allPages, fromPage, toPage);
    }
};

} // namespace

MachinePrinters& PlatformPrinters()
{
    static PlatformPrinterSet printers;
    return printers;
}

std::unique_ptr<QPrinter> OpenProgramPrinter()
{
    const QString name = CurrentPrinterDeviceName();
    if (name.isEmpty())
        return nullptr;
    if (printerSetupOverride()) {
        if (!printerSetupOverride()->factory || !printerSetupOverride()->printers.contains(name))
            return nullptr;
        return printerSetupOverride()->factory(name);
    }
    auto printer = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    if (!printer->isValid())
        return nullptr;
    return printer;
}

ScopedPrinterSetup::ScopedPrinterSetup(const QStringList& printers, Factory factory)
    : previousChoice_(PrintJobEngine().PrinterDeviceName)
{
    printerSetupScopes().push_back(PrinterSetupOverride{printers, std::move(factory)});
    PrintJobEngine().PrinterDeviceName.clear();
}

ScopedPrinterSetup::~ScopedPrinterSetup()
{
    printerSetupScopes().pop_back();
    PrintJobEngine().PrinterDeviceName = previousChoice_;
}

} // namespace kvb
