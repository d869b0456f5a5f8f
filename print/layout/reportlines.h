// The line grid of report pages under the standard header: lines of 14 units, line 0 at 96, in
// Arial 8 (bold for labels and headings).
#pragma once

#include "print/job/format/printjobwriters.h"

namespace kvb {

constexpr int ReportLineHeight = 14;

constexpr int ReportLineTop(int line)
{
    return 96 + ReportLineHeight * line;
}

inline void ReportLineFont(bool bold)
{
    PrintJobFont(QStringLiteral("Arial"), 8, bold, false, false);
}

} // namespace kvb
