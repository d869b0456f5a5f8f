/*
 * Routes printer calls to the one installed MachinePrinters object, or to a fallback without
 * printers, so callers need no null test. The names it reports also decide whether
 * SetDefaultPrinter may write a new printer into the shared print job state; RedirectPrinter wraps
 * that change in the progress window and the hourglass.
 */
#include "print/output/machineprinters.h"

#include "core/files/progress/progresswindow.h"
#include "core/settings/programini.h"
#include "platform/uiservices/hourglass.h"
#include "print/job/printjobstate.h"

namespace kvb {

namespace {

class NoPrinters final : public MachinePrinters {
public:
    QStringList Names() override { return {}; }
    QString DefaultName() override { return {}; }
    void PrintJob(int, bool, int, int) override {}
};

// Not owned: the installed object must stay alive until another one, or nullptr, is installed.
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
    const QString trace = QStringLiteral("SetPrinter ") + deviceName;
    TraceMsg(trace);
    int result = 0;
    // The match is exact, case included: "Accueil" is not found when the list holds "accueil".
    if (!deviceName.isEmpty() && SystemPrinterNames().contains(deviceName)) {
        PrintJobEngine().PrinterDeviceName = deviceName;
        TraceMsg(trace + QStringLiteral(" : assignée"));
        // The machine's default stays the office's: only the program's printer changes.
        TraceMsg(trace + QStringLiteral(" : WM_SETTINGCHANGE"));
        result = 1;
    }
    TraceMsg(trace + QStringLiteral(" : ok"));
    return result;
}

void RedirectPrinter(const QString& deviceName)
{
    ProgressWindow* progress = InstalledProgressWindow();
    // Without a progress window the printer is still changed, only nothing is shown.
    if (progress != nullptr) {
        progress->Show(QStringLiteral("Redirection de l'impression"));
        progress->SetText(QStringLiteral("Redirection vers : ") + deviceName);
    }
    {
        // Lives until the end of the block, so it is gone before the progress window is unloaded.
        const platform::ui::Hourglass hourglass;
        SetDefaultPrinter(deviceName);
    }
    if (progress != nullptr)
        progress->Unload();
}

} // namespace kvb
