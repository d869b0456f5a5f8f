#include "print/output/printoutputprinter.h"

#include "print/job/printjobstate.h"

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

} // namespace

QStringList SystemPrinterNames()
{
    if (printerSetupOverride())
        return printerSetupOverride()->printers;
    return QPrinterInfo::availablePrinterNames();
}

int SetDefaultPrinter(const QString& deviceName)
{
    if (deviceName.isEmpty() || !SystemPrinterNames().contains(deviceName))
        return 0;
    PrintJobEngine().PrinterDeviceName = deviceName;
    return 1;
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
