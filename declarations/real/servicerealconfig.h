// The maker's REAL service "ServiceReal.exe" in "Anx\#DLL\API-REST\" of the data folder: when it is
// there the REAL sendings go through it, once three entries of its configuration
// "ServiceReal.exe.config" point its traces and generated files at this installation's folders.
#pragma once

#include <QString>

namespace kvb {

struct ServiceReal {
    QString executable;     // the service's path
    QString exchangeFolder; // the working folder's "ServiceReal\", when the configuration has a generation entry
};

// The configuration's text with the trace folder, the trace file and the generation folder
// entries each replaced by a one-line element; an entry the text lacks stays as it is, and the
// rest stays byte for byte.
QString ServiceRealConfigText(const QString& config, const QString& traceFolder);

// ConfigServiceReal: False, changing nothing, without the configuration file. Otherwise fills
// service, makes the trace folder (and the exchange folder), and rewrites the file only when its
// text changed.
bool ConfigServiceReal(ServiceReal& service);

} // namespace kvb
