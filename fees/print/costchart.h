// The costs of a fee note or a project by kind, as the pie chart "Ventilation graphique des frais"
// draws them: the treasury, the disbursements, the flat-rate disbursements, the VAT, the
// proportional and fixed emoluments and the fees.
#pragma once

#include <QString>

#include <vector>

namespace kvb {

struct CostChartLine {
    QString account;
    double amount = 0;
};

struct CostChart {
    QString data;     // "kind=amount" of each kind above 0, joined by the character of code 1
    double total = 0; // of every kind
};

// Capped proportional emoluments below zero reduce the fixed ones, under a name that says so.
CostChart CostChartOf(const std::vector<CostChartLine>& lines);

} // namespace kvb
