// Cutting texts into items at a separator of one or more characters.
#pragma once

#include "platform/vb/strings.h"

#include <QString>
#include <QStringList>

namespace kvb {

// The n-th item (from 1) of the text cut at each separator, read from the left:
// GetNthItem("A;B;C", ";", 2) is "B". "" when the text holds fewer than n - 1 separators.
// An empty separator never matches, so the text is its only item.
QString GetNthItem(const QString& text, const QString& separator, int n);

// Takes the first item off the text: the part before the separator, the text keeping what
// follows it. Without the separator (or with an empty one) the answer is the marker "~TWA"
// and the text is unchanged.
QString NextToken(QString& text, const QString& separator, int compare = platform::vbBinaryCompare);

// Cuts the text into items, returned and also put in items. An empty separator becomes " ",
// in the argument too. At most maxSplits cuts (-1 for no limit), what remains being the last
// item; compare applies to the first cut only, the others are binary. A text without the
// separator is one item.
QStringList SplitToArray(const QString& text, QStringList& items, QString& separator, int maxSplits = -1,
                         int compare = platform::vbBinaryCompare);

} // namespace kvb
