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

// Mode 1's conversion of the open database, under its own progress window.
void ConvertOpenDbChart2006();

// The converted copy of the previous year's dashboard database; in mode 2 nothing when it exists.
// The copy is another database: run outside a workspace transaction, so that its conversion is
// saved when it is closed (an upgrade step makes it once its own transaction is committed).
void MakePreviousDashboard2006(PlanComptes2006Mode mode);

// The accounting year (the last four characters of parameter 2) is 2006 or later: the chart is
// the eight-character one.
bool AccountingYearFrom2006();

// "ANT\TDB-" + the open database's file name without its extension, in the data folder.
QString PreviousDashboardDbPath();

} // namespace kvb
