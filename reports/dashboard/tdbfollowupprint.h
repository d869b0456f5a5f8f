// The dashboard follow-up print: for each chosen line, its stored values over the period as bar
// charts (a page per month with a bar per day, or a page for the year with a bar per month), each
// followed by its value list, and the months without value on a "NÉANT" page.
#pragma once

#include "platform/db/files/database.h"

#include <QString>
#include <array>

namespace kvb {

struct TdbFollowUpRequest {
    bool monthEndOnly = false;
    std::array<bool, 10> lines{};
    int option = 0; // 0 all values, 1 positive, 2 negative
    std::array<QString, 3> optionCaptions{QStringLiteral("Toutes"), QStringLiteral("Positives"), QStringLiteral("Négatives")};
    QString title; // the progress window's caption and the question's title
    QString fromDate, toDate;
    bool ownJob = false; // the print dialog shown and the job opened and dispatched here
    platform::db::Database database; // none: the open database
};

void PrintTdbFollowUp(const TdbFollowUpRequest& request);

// The value list under a chart, from the chart data text, in columns of rowsPerColumn rows.
void PrintChartValueList(const QString& data, int firstRow, int rowsPerColumn);

} // namespace kvb
