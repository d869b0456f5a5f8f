// The call lines of a farm lease (APPELSFERM): what the tenant owes for a period, one line per
// kind, derived from the period's invoice lines. Payments point at a call through ECR.NUMLF, so a
// paid call keeps its NUM when the period is invoiced again.
#pragma once

#include <QString>

namespace kvb::farm {

// Rebuilds the lease's calls of the period ("MM/YYYY") from its invoice lines: unpaid calls are
// deleted, paid ones marked 2 and updated by their kind when it is still invoiced.
void GenAppelsFerm(qint32 lease, const QString& period);

// "MARS 2024": the period's month in French capitals and its year.
QString FarmCallMonthText(const QString& period);

} // namespace kvb::farm
