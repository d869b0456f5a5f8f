#include "print/output/machineprinters.h"

#include "print/job/printjobstate.h"

namespace kvb {

namespace {

class NoPrinters final : public MachinePrinters {
public:
    QStringList Names() override { return {}; }
    QString DefaultName() override { return {}; }
    void PrintJob(int, bool, int, int) override {}
};

MachinePrinters* machineprintersInstalled = nullptr;

} // namespace

void InstallMachinePrinters(MachinePrinters* printers)
{
    machineprintersInstalled = printers;
}

MachinePrinters& InstalledMachinePrinters()
{
    static NoPrinters none;
    return machineprintersInstalled != nullptr ? *machineprintersInstalled : none;
}

QStringList SystemPrinterNames()
{
    return InstalledMachinePrinters().Names();
}

int SetDefaultPrinter(const QString& deviceName)
{
    if (deviceName.isEmpty() || !SystemPrinterNames().contains(deviceName))
        return 0;
    PrintJobEngine().PrinterDeviceName = deviceName;
    return 1;
}

} // namespace kvb
