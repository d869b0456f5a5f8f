#include "print/layout/reportcolumnheads.h"

#include "print/job/format/printjobwriters.h"
#include "print/layout/reportlines.h"

namespace kvb {

void PrintReportColumnHeads(const QList<ReportColumnHead>& heads)
{
    ReportLineFont(true);
    for (const ReportColumnHead& head : heads)
        PrintJobText({head.left, ReportLineTop(0), head.right, ReportLineTop(1)}, head.text, head.align);
    for (const qint32 y : {92, 110, 112})
        PrintJobLine(10, y, 735, y);
    ReportLineFont(false);
}

} // namespace kvb
