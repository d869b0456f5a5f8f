// The CDC exchange's name, the title of every message about it.
#pragma once

#include <QString>

namespace kvb {

inline const QString EdiTitle = QStringLiteral("CDCNet-EDI");

} // namespace kvb
