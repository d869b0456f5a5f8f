// The printed report of the file diagnostic ("Diagnostic des fichiers"): the faulty entry lines,
// the accounts whose totals do not match their lines, the class, balance and journal faults, or the
// conclusion that there is nothing to report. Arial 8, lines 13 units high, 58 lines a page.
#pragma once

#include "schema/diagnostic/filediagnostic.h"

namespace kvb {

class PrintedDiagnosticReport : public DiagnosticReport {
public:
    void Print(const DiagnosticFindings& findings, bool output) override;
};

// Makes the printed report the diagnostic's; for start-up (and for tests).
void InstallPrintedDiagnosticReport();

} // namespace kvb
