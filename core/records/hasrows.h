// Whether a query on the open accounting year answers anything: the existence checks of the
// refusals and of the date change.
#pragma once

#include "platform/vb/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// The query on the main accounting database answers at least one row.
bool MainDbHasRows(const QString& sql, const QList<platform::Variant>& parameters = {});

} // namespace kvb
