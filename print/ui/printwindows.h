// The print engine's windows and printers as its logic reaches them (print/output/outputwindows.h,
// print/output/machineprinters.h): the program installs them when it starts, as do the tests
// that drive a print through them.
#pragma once

namespace kvb {

// Installs the print dialog, the preview, the PDF and e-mail steps and the platform's printers,
// for the rest of the run.
void InstallPrintWindows();

} // namespace kvb
