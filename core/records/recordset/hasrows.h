// What a query on the open accounting year answers: whether anything (the existence checks of the
// refusals and of the date change), and a single number (a sum, a count, a highest number).
#pragma once

#include "platform/vb/variant/variant.h"

#include <QList>
#include <QString>

namespace kvb {

// The query on the main accounting database answers at least one row.
bool MainDbHasRows(const QString& sql, const QList<platform::Variant>& parameters = {});

// The first column of the query's first row as a number; 0 when there is no row or it is Null.
double MainDbNumber(const QString& sql, const QList<platform::Variant>& parameters = {});

} // namespace kvb
