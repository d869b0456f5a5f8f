/*
 * Steps from separator to separator and returns as soon as item n is reached, without building a
 * list.
 */
#include "core/text/strings/textitems.h"

namespace kvb {

QString GetNthItem(const QString& text, const QString& separator, int n)
{
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    qsizetype start = 0;
    for (int item = 1; item <= n; ++item) {
        const qsizetype end = text.indexOf(separator, start);
        if (item == n)
            return end < 0 ? text.mid(start) : text.mid(start, end - start);
        if (end < 0)
            break;
        start = end + separator.size();
    }
    // Reached with too few items or n below 1.
    return QString();
}

} // namespace kvb
