// The reports the audit documents take from windows-side code: the balance runs through the
// account selection of the reports' windows, which install the routine when the program starts.
// A routine not installed prints nothing, and its document is then missing.
#pragma once

#include <QString>
#include <functional>

namespace kvb {

struct AuditReportRoutines {
    // The balance of the account type (1 general accounts, n the class of entry n - 1) at the
    // date ("DD/MM/YYYY"), appended to the current job. False when it was stopped.
    std::function<bool(int accountType, const QString& date)> printBalance;
};

AuditReportRoutines& AuditReports();

} // namespace kvb
