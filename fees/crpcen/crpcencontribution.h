// The CRPCEN contribution of fee lines. Every root of the list adds (after "+", or first) or takes
// off (after "-") the amounts of the lines whose account begins with it; a line under several
// roots counts once for each, which is how "706-706205" leaves 706205 out. Any other separator
// makes the root after it count for nothing; an empty root matches every line.
#pragma once

#include "platform/db/recordset/recordset.h"

#include <QString>
#include <functional>

namespace kvb {

// The tariff variable "CRP", the contribution's rate, at a date "DD/MM/YYYY"; 0 when undefined.
double CrpRate(const QString& date);

// The base over a root list, each root's sum given by sumOfRoot.
double CrpcenRootsBase(const QString& roots, const std::function<double(const QString& root)>& sumOfRoot);

// The base of the lines (rows with CPT and MT, read from the first) over a root list.
double CrpcenBase(platform::db::Recordset lines, const QString& roots);

// The contribution: the base over GetRacinesCRPCEN times the "CRP" rate at the accounting date,
// rounded to the amount format; 0 without lines, roots or a positive rate. The rows are left past
// their last one. Tests alone: road missing: the CRPCEN contribution of the fee statistics.
double CalcCotisCRPCEN(platform::db::Recordset lines);

} // namespace kvb
