#include "core/bank/transfers/cdccpttype.h"

namespace kvb {

QString GetCdcCptType(const QString& number)
{
    const QString n = number.toUpper();
    if (n.isEmpty())
        return QStringLiteral("NULL");
    if (n.size() != 14)
        return QStringLiteral("INVALID");
    if (n.startsWith(QLatin1String("A2")) || (n.at(0).isDigit() && n.at(0) != u'0'))
        return QStringLiteral("ANC");
    if (n.startsWith(QLatin1String("A1")) || n.startsWith(u'F'))
        return QStringLiteral("NV");
    return {};
}

} // namespace kvb
