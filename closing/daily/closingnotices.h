// The notices of the transfers executed on the closed day, printed after the closing's dashboard
// and joined to its job: the closing's pages first, then the notices, in the complete print and
// in the obligatory one. The notices print belongs to the transfers and is installed by the program.
#pragma once

#include <QStringList>

#include <functional>

namespace kvb {

class ClosingRun;

// What the notices print did: drawn into a job of its own at the engine's job path.
struct ClosingNoticesRun {
    int printed = 0;
    QStringList nums; // the VRTVALID rows whose notice this run kept
};
using ClosingNoticesPrinter = std::function<ClosingNoticesRun()>;
void InstallClosingNoticesPrinter(ClosingNoticesPrinter printer);

// The rows whose notice the closing print kept, for a closing not confirmed to forget them.
QStringList& ClosingPrintedNotices();

// When the office uses CDCNet-EDI and notices wait for a closing (or their copies are asked,
// parameter 252): the closing's job set aside in the closing backup file, the notices printed,
// then the job rebuilt with both and reopened for the next documents.
void PrintClosingNotices(ClosingRun& run);

} // namespace kvb
