// The file diagnostic ("Diagnostic des fichiers") of the open accounting-year database, in its two
// modes: the printed report of every fault, then what the user should do and, when only totals are
// wrong, the offer to correct them after a safety copy; or the correction itself.
#pragma once

#include "schema/diagnostic/filediagnosticchecks.h"

namespace kvb {

// The printed report of the findings, drawn by the report layer and installed at start-up.
class DiagnosticReport {
public:
    virtual ~DiagnosticReport() = default;
    // Prints the report; output sends it to the preview (technician mode) or the printer, otherwise
    // the job is closed and left unsent (the run was stopped).
    virtual void Print(const DiagnosticFindings& findings, bool output) = 0;
};

// nullptr uninstalls; the object stays the caller's.
void InstallDiagnosticReport(DiagnosticReport* report);

// correction False: the diagnostic and its report; True: the correction, without report.
void DiagnosticFichiers(bool correction);

} // namespace kvb
