#include "core/text/textitems.h"

namespace kvb {

namespace {

const QString kTextItemsNoToken = QStringLiteral("~TWA");

} // namespace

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
    return QString();
}

QString NextToken(QString& text, const QString& separator, int compare)
{
    const int at = separator.isEmpty() ? 0 : platform::InStr(1, text, separator, compare);
    if (at == 0)
        return kTextItemsNoToken;
    const QString token = platform::Left(text, at - 1);
    text = platform::Mid(text, at + platform::Len(separator));
    return token;
}

QStringList SplitToArray(const QString& text, QStringList& items, QString& separator, int maxSplits,
                         int compare)
{
    if (separator.isEmpty())
        separator = QStringLiteral(" ");
    items.clear();
    QString rest = text;
    int cutCompare = compare;
    while (maxSplits < 0 || items.size() < maxSplits) {
        const QString token = NextToken(rest, separator, cutCompare);
        if (token == kTextItemsNoToken)
            break;
        items.append(token);
        cutCompare = platform::vbBinaryCompare;
    }
    items.append(rest);
    return items;
}

} // namespace kvb
