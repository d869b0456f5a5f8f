// The template name typed in the fee window, against the templates its tariff offers.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// ValidCan: the index of the offered template the typed name (trimmed, upper-cased) names, -1 when
// none; the field then takes that entry's text.
int ValidCan(const QString& typed, const QStringList& offered);

} // namespace kvb
