// "Vérification du plan comptable": the general accounts whose number the A.D.S.N. reference chart
// ("ANX\PCN.ANX") does not foresee, those of the balance sheet (classes 1 to 5) or those of the
// income statement (classes 6 and 7), each told to the user with what to do about it.
#pragma once

#include "declarations/csn/annexaccountcheck.h"
#include "platform/db/files/database.h"

#include <vector>

namespace kvb {

struct ChartCheckAnomaly {
    AnnexAccountAnomaly account;
    bool moved = false; // a debit or a credit: the account must be settled into a good one
};

// The general accounts (collectives left out) of classes 1 to 5, or 6 and 7 for the income
// statement, outside the chart, in account order; none without the chart.
std::vector<ChartCheckAnomaly> FindChartCheckAnomalies(bool incomeStatement, platform::db::Database database);

// The message of the box "Mauvais numéro de compte !".
QString ChartCheckAnomalyText(const ChartCheckAnomaly& anomaly);

// The check: each account in its box, or the message that none was found.
void RunChartCheck(bool incomeStatement, platform::db::Database database);

} // namespace kvb
