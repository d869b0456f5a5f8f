#include "accounts/landincome/landincomedetail.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "platform/vb/conversions.h"
#include "platform/vb/format.h"

#include <QStringList>

namespace kvb {

namespace {

QStringList detailLines(const QString& detail)
{
    QStringList lines;
    for (QString line : detail.split(QLatin1Char('\r'))) {
        if (line.startsWith(QLatin1Char('\n')))
            line.remove(0, 1);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace

double SumDetailRF(const QString& detail)
{
    const QString format = AmountFormat();
    double total = 0;
    for (const QString& line : detailLines(detail))
        total += ParseMt(FormatNum(ParseMt(line.section(QLatin1Char('\t'), 2, 2)), format));
    return platform::Round(total, 0);
}

QString PartDetailRF(double percentage, const QString& detail)
{
    const QString format = AmountFormat();
    QStringList parts;
    for (const QString& line : detailLines(detail)) {
        const QString amount = line.section(QLatin1Char('\t'), 2, 2).trimmed();
        parts.append(line.section(QLatin1Char('\t'), 0, 0) + QLatin1Char('\t') + platform::Format(platform::Variant(percentage))
                     + QStringLiteral("% DE ") + amount + QLatin1Char('\t')
                     + FormatNum(ParseMt(amount) * percentage / 100, format));
    }
    return parts.join(QLatin1Char('\r'));
}

} // namespace kvb
