// The column heads of a listing under the standard report header: bold texts on line 0 of the
// report line grid, ruled above and twice below across the page, then back to regular weight.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

struct ReportColumnHead {
    qint32 left = 0;
    qint32 right = 0;
    QString text;
    qint32 align = 0; // PrintJobAlign
};

void PrintReportColumnHeads(const QList<ReportColumnHead>& heads);

} // namespace kvb
