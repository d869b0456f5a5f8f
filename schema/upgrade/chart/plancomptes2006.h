// The conversion of a chart of accounts to the eight-character numbers of 2006, with the copy of
// the previous year's dashboard database that the dashboard compares against.
#pragma once

#include <QString>

namespace kvb {

enum class PlanComptes2006Mode {
    // The open database, with its templates, projects, fee lines, parameters and model entries,
    // then the previous year's dashboard database.
    OpenDatabase = 1,
    // Only the previous year's dashboard database, when it does not exist yet.
    PreviousDashboard = 2,
};

void ConvertPlanComptes2006(PlanComptes2006Mode mode);

// The accounting year (the last four characters of parameter 2) is 2006 or later: the chart is
// the eight-character one.
bool AccountingYearFrom2006();

// "ANT\TDB-" + the open database's file name without its extension, in the data folder.
QString PreviousDashboardDbPath();

} // namespace kvb
