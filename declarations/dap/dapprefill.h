// The office's figures handed to the declaration component as it loads: a new declaration
// prefilled from the CSN annual form (office type, head counts, notaries), the office's data and
// analytic totals, the balance of the general accounts and the 1030 balance-sheet cells.
#pragma once

#include "declarations/dap/dapcomponent.h"
#include "declarations/statistics/analyticextraction.h"

namespace kvb {

// A number as the component takes it: the system's number text (decimal comma).
QString DapNumberText(double value);

// The office is a company unless its name (parameter 1) begins with "MAITRE".
bool DapOfficeIsCompany();

// Office type, head counts and the notaries' blocks of the CSN annual form (rows L19 to L130).
void DapPrefillFromCsn(DapComponent& component);

// The office's codes, period, identity and the analytic totals ANA1 to ANA9; today "DD/MM/YYYY".
void DapPassOfficeData(DapComponent& component, const AnalyticTotals& totals, const QString& today);

// Every general account with its debit, credit and closed flag.
void DapPassBalance(DapComponent& component);

// The balance sheet "6677" computed at the accounting date, its cells BIL001 to BIL1030 rounded
// to the cent. False when the computation was stopped or its formula file is missing.
bool DapPassBalanceSheet(DapComponent& component, const QString& caption);

} // namespace kvb
