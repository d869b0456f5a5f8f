#include "core/text/strings/textreplace.h"

#include "platform/vb/variant/error.h"

#include <algorithm>

namespace kvb {

QString ReplaceAll(QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty() || find == replacement)
        return text;
    if (replacement.contains(find)) {
        text.replace(find, replacement);
        return text;
    }
    // The text before a replacement held no occurrence, so a new one can only start where it
    // overlaps the inserted text: the search resumes there instead of at the start.
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(find); at >= 0; at = text.indexOf(find, from)) {
        text.replace(at, find.size(), replacement);
        from = std::max<qsizetype>(0, at - find.size() + 1);
    }
    return text;
}

QString ReplaceText(const QString& text, const QString& find, const QString& replacement, int start, int count,
                    int compare)
{
    if (find.isEmpty())
        platform::RaiseVb(platform::err::InvalidProcedureCall);
    return platform::Replace(text, find, replacement, std::max(start, 1), count, compare);
}

} // namespace kvb
