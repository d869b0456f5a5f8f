// The general ledger of the general accounts or of one class: for every selected account that
// ever moved, its lines of the period with a running balance, what came before and after the
// period, the account's totals and the run's; print cumuls carried from page to page. Drawn into
// the open print job, one run per chosen reference.
#pragma once

#include "reports/selection/reportcriteria.h"

#include <array>
#include <functional>

namespace kvb {

// Period debit, period credit, debit balances and credit balances of the last ledger run.
std::array<double, 4>& LedgerTotals();

// Draws the ledger; onFirstPage runs before the first page is begun (an interactive caller opens
// its job there). False when the user stopped it.
bool PrintGrandLivrePages(const ReportCriteria& criteria, const std::function<void(const QString& title)>& onFirstPage = {});

} // namespace kvb
