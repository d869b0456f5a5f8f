#include "fees/note/lines/feelinerules.h"

#include <cmath>

namespace kvb {

QString JoinFeeFormula(const QString& quantity, const QString& price, const QString& coefficient)
{
    QString formula = quantity;
    if (!price.isEmpty())
        formula = (quantity.isEmpty() ? QStringLiteral("0") : quantity) + u'*' + price;
    if (!coefficient.isEmpty())
        formula = (formula.isEmpty() ? QStringLiteral("0") : formula) + u'*' + coefficient;
    return formula;
}

bool CoefficientIsAmount(const QString& account, int millesime, double quantity, double coefficient)
{
    return ((account.startsWith(u"7068") || account.startsWith(u"7069")) && (millesime == 1 || millesime == 2)) ||
           (account.startsWith(u"7062") && quantity != 0 && coefficient > 10);
}

bool ArticleTakesMinimum500(const TariffArticleKind& kind, int article)
{
    return kind.found && kind.kind == 1 && !kind.cappable && kind.minimum && !IsArticleBareme(article);
}

double BrevetAmount(const QString& label, double amount)
{
    return label.toUpper().contains(u"BREVET") ? amount * 5 / 7 : amount;
}

bool IsTotRoundingResidue(double value, double wholeSum)
{
    return std::abs(value) < 0.02 && std::abs(wholeSum) < 0.01;
}

QString VatVariableOfRateIndex(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("TVA");
    case 1:
        return QStringLiteral("TVAR");
    case 2:
        return QStringLiteral("TVAI");
    default:
        return QString();
    }
}

} // namespace kvb
