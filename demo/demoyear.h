// A demonstration office filled into the open year: its parameters, its clients and their entries,
// and a year of the office's other work through each subsystem's own routines: leases called and
// collected, farm leases invoiced, fee notes, the DAS2 third parties paid, tasks, the bank's
// statements reconciled and the CDCNet-EDI transfers with their history.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace kvb {

inline const QString DemoOfficeName = QStringLiteral("ETUDE DE DEMONSTRATION");

struct DemoOptions {
    quint64 seed = 1;
    int clients = 40;
    // Lines of the ordinary entries: the default is the two months of an ordinary office; a large
    // year (1,000,000) is spread over the whole year. The office's other work posts beside them.
    int lines = 1200;
    QDate until;      // the last day posted; the open year's accounting date when invalid
};

struct DemoSummary {
    int clients = 0;
    int lines = 0; // the entry lines posted, the office's other work included
};

// Fills the open year (a new office's year, with its chart and journals). The accounting date is
// left on the last day posted. Raises platform::Error or PostingError when a save fails.
DemoSummary FillDemoYear(const DemoOptions& options);

} // namespace kvb
