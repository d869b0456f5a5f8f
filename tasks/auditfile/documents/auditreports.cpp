#include "tasks/auditfile/documents/auditreports.h"

namespace kvb {

AuditReportRoutines& AuditReports()
{
    static AuditReportRoutines routines;
    return routines;
}

} // namespace kvb
