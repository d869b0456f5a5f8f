// The analytic extraction totals: over a period, the entry lines whose label begins with an
// analytic code ("HY/", "TM/", ...), summed by code, debit-positive; the figure of the 4423
// accounts beside them. The question dialog's analytic-extraction mode shows them.
#pragma once

#include "platform/db/database.h"

#include <QString>

#include <array>

namespace kvb {

// (1) "IP/"; (2) "HY/", "TM/", "PL/", "EA/" and "IP/" added up; (3) the 4423 accounts' balance
// figure over every line of the books; (4) to (9) "HY/", "TM/", "PL/", "EA/", "DM/", "DS/".
using AnalyticTotals = std::array<double, 9>;

// from and to "DD/MM/YYYY". False, every total 0, when the user stopped the progress window.
bool CalcExtractionAnalytique(const QString& from, const QString& to, AnalyticTotals& totals,
                              platform::db::Database database = {});

// The period the extraction was last asked for, "DD/MM/YYYY" (both empty before): the totals
// shown and their printed report read it.
struct AnalyticPeriod {
    QString from;
    QString to;
};
AnalyticPeriod& AnalyticExtractionPeriod();

} // namespace kvb
