/*
 * Keeps one shared AuditReportRoutines, created on the first call of AuditReports.
 */
#include "tasks/auditfile/auditreports.h"

namespace kvb {

AuditReportRoutines& AuditReports()
{
    static AuditReportRoutines routines;
    return routines;
}

} // namespace kvb
