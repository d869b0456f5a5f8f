// The posting of a run's rows: one entry per row in journal 70, through SaveEcr under the posting
// lock (record 1). The lines' report number (centralised runs), the report counter (parameter 28),
// the high-water mark (parameter 32) and the end of a simplified day are written in SaveEcr's
// transaction: they commit with the entries, or nothing does.
#pragma once

#include "fees/posting/feereportrows.h"

#include <QString>
#include <vector>

namespace kvb {

struct FeeReportPosting {
    bool posted = false;
    QString message; // not posted: why (nothing was written); posted: a centralisation put off
    bool dayMadeNormal = false; // the simplified day became a normal one
};

// reportNumber: parameter 28 + 1, written into the lines and into parameter 28 when centralised.
FeeReportPosting PostFeeReportRows(const FeeReportRun& run, const std::vector<FeeReportRow>& rows, bool detailed,
                                   qint32 reportNumber);

} // namespace kvb
