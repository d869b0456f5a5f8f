// Replacing parts of texts.
#pragma once

#include "platform/vb/strings/strings.h"

#include <QString>

namespace kvb {

// Replaces the first occurrence of find, again and again from the start of the text, until
// there is none left, so replacements cascade: "aab" with "ab" -> "b" gives "b". The text is
// changed in place and returned. Nothing happens when find is empty or equals the
// replacement. A replacement holding find would never end: it is then replaced in one pass.
QString ReplaceAll(QString& text, const QString& find, const QString& replacement);

// One pass from left to right, each search going on after the inserted text; at most count
// replacements (-1 for all). A start of 0 or less counts as 1; from a start above 1 the result
// is the text from start on. An empty find raises error 5.
QString ReplaceText(const QString& text, const QString& find, const QString& replacement, int start = 1,
                    int count = -1, int compare = platform::vbBinaryCompare);

} // namespace kvb
