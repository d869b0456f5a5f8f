// A merged letter laid out line by line in runs of one font each, as plain text records of the
// print job: the DAS2 mailing prints its letters so. Lines break at blanks within the rectangle's
// width; a line that passes the rectangle's bottom goes to a new page, at 100 from its top.
#pragma once

#include "print/job/format/printjobrecord.h"

class QTextDocument;

namespace kvb {

void PrintRtfTextRuns(const QTextDocument& letter, const PrintJobRect& rect);

} // namespace kvb
