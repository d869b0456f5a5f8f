// The account lists and balances: the chart of accounts (kind 1), the balance (kind 2), the aged
// balance (kind 3) and the list of oppositions (kind 4) of the general accounts or of one class,
// drawn page by page into the open print job, run after run for each chosen reference, with the
// class headings and sub-headings of the general accounts and the totals of the balances; kinds 1
// to 3 can also be written as lines of a tab-separated export file.
#pragma once

#include "reports/selection/reportcriteria.h"

#include <QString>
#include <functional>
#include <vector>
#include <QTextStream>
#include <array>

namespace kvb {

namespace balancekind {
constexpr int Chart = 1;
constexpr int Balance = 2;
constexpr int Aged = 3; // the balance kept to the accounts its criteria age, titled by them
constexpr int Oppositions = 4;
} // namespace balancekind

// The print title of a kind, before " généraux" or the class, and its dialog caption.
QString BalanceTitle(int kind);
QString BalanceCaption(int kind);

// Period debit, period credit, debit balances and credit balances of the last balance run.
std::array<double, 4>& BalanceTotals();

// The sub-headings of the general balance: the two supplier headings, then the lines of
// "Anx\CPTITRE.TXT" whose leading number is above 9 (prefix TAB title).
struct BalanceSubHeading {
    QString prefix;
    QString title;
};
std::vector<BalanceSubHeading> BalanceSubHeadings(const QString& cptitreText);

// Draws the report into the open job; exportFile, when given, gets one line per printed account
// (the header line of the chart is the caller's). onFirstPage runs before the first page is begun
// (an interactive caller opens its job there). False when the user stopped it.
bool PrintBalancePages(int kind, const ReportCriteria& criteria, QTextStream* exportFile,
                       const std::function<void(const QString& title)>& onFirstPage = {});

} // namespace kvb
