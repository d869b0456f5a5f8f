// A demonstration year in a file: made as a new office's year when missing, opened as the program's
// open year for the time of the filling (with its lock file), filled, and closed.
#pragma once

#include "demo/demoyear.h"

#include <QString>

namespace kvb {

// path: a native path. A missing file is made as a new year dated options.until (today when
// invalid) and opened on the first of January; its folder is the data folder while it is filled
// (the office's files its work needs are put there where missing). Its reconciliations are printed
// before they are archived: the program runs a QGuiApplication. Raises platform::Error when a save
// fails.
DemoSummary FillDemoFile(const QString& path, const DemoOptions& options);

} // namespace kvb
