// The projects chosen in the project list printed one after the other into one job, "Impression de
// projets", behind the progress window: a stop there ends the batch and nothing goes out.
#pragma once

#include <QStringList>

#include <functional>

namespace kvb {

// After the print dialog; printOne draws one project (its file name) into the common job. False
// when there was no name, the dialog was cancelled or the batch stopped.
bool PrintProjectBatch(const QStringList& names, const std::function<void(const QString& name)>& printOne);

} // namespace kvb
