// Cutting texts into items at a separator of one or more characters.
#pragma once

#include "platform/vb/strings/strings.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The n-th item (from 1) of the text cut at each separator, read from the left:
// GetNthItem("A;B;C", ";", 2) is "B". "" when the text holds fewer than n - 1 separators.
// An empty separator never matches, so the text is its only item.
QString GetNthItem(const QString& text, const QString& separator, int n);

} // namespace kvb
