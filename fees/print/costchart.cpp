/*
 * Sorts the lines into seven kinds by the start of their account number, then writes the positive
 * kinds as the chart's text. A line whose account matches no root counts neither in the text nor
 * in the total.
 */
#include "fees/print/costchart.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <QStringList>

#include <utility>

namespace kvb {

CostChart CostChartOf(const std::vector<CostChartLine>& lines)
{
    struct Kind {
        QString name;
        double total = 0;
    };
    // The order is fixed: the indexes in roots and the capping step below refer to these
    // positions.
    Kind kinds[] = {{QStringLiteral("VERSE AU TRESOR")},   {QStringLiteral("DEBOURS")},
                    {QStringLiteral("DEBOURS FORFAITAIRES")}, {QStringLiteral("T.V.A.")},
                    {QStringLiteral("EMOLUMENTS PROPORTIONNELS")}, {QStringLiteral("EMOLUMENTS FIXES")},
                    {QStringLiteral("HONORAIRES")}};
    // The first root that matches names the kind: the payments to the treasury and the VAT
    // before the other "4" disbursements.
    static const std::pair<const char*, int> roots[] = {{"442", 0}, {"445", 3}, {"4", 1},   {"708", 2},
                                                        {"7062", 4}, {"7061", 5}, {"7064", 6}};
    for (const CostChartLine& line : lines) {
        const QString account = line.account.trimmed();
        // Account 445100 stops at "445" and goes to the VAT, while 467000 falls through to "4".
        for (const auto& [root, index] : roots) {
            if (account.startsWith(QLatin1String(root))) {
                kinds[index].total += line.amount;
                break;
            }
        }
    }
    // With -50 proportional and 200 fixed, the fixed kind becomes 150 and the proportional one 0,
    // so the total does not change.
    if (kinds[4].total < 0) {
        kinds[5].total += kinds[4].total;
        kinds[4].total = 0;
        kinds[5].name = QStringLiteral("éMOL. PROP. ECRêtés et émol. FIXES").toUpper();
    }
    CostChart chart;
    QStringList points;
    for (const Kind& kind : kinds) {
        // The total also takes in kinds that are negative and therefore left out of the chart's
        // text.
        chart.total += kind.total;
        if (kind.total > 0)
            points << kind.name + u'=' + FormatNum(kind.total, AmountFormat());
    }
    chart.data = points.join(QChar(1));
    return chart;
}

} // namespace kvb
