// The client-account figures of the audit export: the creditor client accounts by dormancy,
// the deposits, and the debtors split between local authorities and other clients, on the
// audit date and on the 31/12 of the two years before in their closing databases.
#pragma once

#include "platform/db/files/database.h"
#include "platform/vb/variant/error.h"

#include <QDate>
#include <QString>

namespace kvb {

struct AuditClientFigures {
    int nDeposit = 0, nOld = 0, nMid = 0, nNew = 0, nLoc = 0, nDeb = 0;
    double sDeposit = 0, sOld = 0, sMid = 0, sNew = 0, sLoc = 0, sDeb = 0;
};

// The closing database of a year: "ANT\Kvb31-12-<year>.mdb" of the data folder (native path).
QString AuditClosedYearPath(int year);

// A closing database that could not be opened or read, raised again naming it.
[[noreturn]] void RaiseClosedYearUnreadable(const QString& archive, const platform::Error& error);

// One pass on a database at a date. Advance entries and held EDI lines stay out of the balances
// but may be an account's last movement; a line carried forward ("R*DD/MM/YYYY...") counts as
// moved on the date its label keeps.
AuditClientFigures ComputeAuditClientFigures(platform::db::Database db, const QDate& date);

// An amount of the export: whole euros, digits only (a minus sign when negative).
QString AuditEuros(double amount);

// The seven sections of each year into the export file: year N at the audit date
// ("DD/MM/YYYY") on the current database, N-1 and N-2 at their 31/12 when their closing database
// exists (otherwise their sections are not written).
void WriteAuditClientStats(const QString& exportPath, const QString& auditDate);

} // namespace kvb
