// The machine's printers as the engine's logic reaches them: their names, the workstation's
// default printer and the printing of the current job on the program's printer. Reaching them
// takes Qt PrintSupport, which only the windows' side links: print/ui installs the platform's
// printers when the program starts (InstallPrintWindows). Until then the machine has no printer.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

class MachinePrinters {
public:
    virtual ~MachinePrinters() = default;
    // The printers of the machine, in the platform's order; empty when it has none.
    virtual QStringList Names() = 0;
    // The workstation's default printer; "" when there is none.
    virtual QString DefaultName() = 0;
    // PrintJobOnPrinter (print/ui/output/printoutputprint.h): the current job on the program's printer.
    virtual void PrintJob(int copies, bool allPages, int fromPage, int toPage) = 0;
};

// nullptr uninstalls; the object stays the caller's.
void InstallMachinePrinters(MachinePrinters* printers);
// The installed printers; with none installed, a machine without printers, where printing does
// nothing.
MachinePrinters& InstalledMachinePrinters();

// The printers of the machine (InstalledMachinePrinters().Names()).
QStringList SystemPrinterNames();

// SetDefaultPrinter: makes the printer of that name the program's printer
// (CurrentPrinterDeviceName). 0, and nothing changed, when the machine has no printer of that
// name; else 1. The machine's own default is left as the office set it. The change is traced
// ("SetPrinter " + name, then ": assignée" and ": WM_SETTINGCHANGE" when a printer matched, then
// ": ok") when the program ini's TRACE is 1.
int SetDefaultPrinter(const QString& deviceName);

// RedirectPrinter: the same behind the progress window "Redirection de l'impression" with the line
// "Redirection vers : " + name, for a change the user should see. A name no printer bears changes
// nothing and says nothing; the change is traced as SetDefaultPrinter traces it.
void RedirectPrinter(const QString& deviceName);

} // namespace kvb
