/*
 * Holds the outcome of one evaluation and turns it into the texts its window shows. Init takes
 * both reductions already computed and chooses the first pair; SetValue then switches which amount
 * and detail are read.
 */
#include "fees/reductions/remmodevaluation.h"

#include "core/amounts/amounts.h"
#include "core/records/tariff/tariffreductionbrackets.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"

namespace kvb {

// Replaces every field, so an object can be reused without keeping an earlier warning or pair.
void RemModEvaluation::Init(double base, double emolument, double reduction, const QString& detail, int article,
                            double reduction40, const QString& detail40, int millesime)
{
    base_ = base;
    emolument_ = emolument;
    reduction_ = reduction;
    detail_ = detail;
    article_ = article;
    reduction40_ = reduction40;
    detail40_ = detail40;
    millesime_ = millesime;
    warning_.clear();
    // The comparison is strict, so a base exactly at kRemiseHighBracket gives no warning, and the
    // article is looked up only above it.
    if (base > kRemiseHighBracket && !IsArticleR40(article, millesime)) {
        // Same figures as RemModEditor's cap_; both places have to change together.
        const int cap = millesime == 2 ? 20 : 10;
        warning_ = QStringLiteral("Cet article n'autorise pas un taux de remise supérieur à %1%.\n"
                                  "Il se voit donc limité à ce taux au delà de ")
                       .arg(cap) +
                   RemiseAmountText(kRemiseHighBracket) + QChar(0xA0) + Settings().BookCurrency + u'.';
    }
    index_ = 1;
}

QString RemModEvaluation::BaseText() const
{
    return FormatNum(base_, AmountFormat());
}

QString RemModEvaluation::EmolumentText() const
{
    return FormatNum(emolument_, AmountFormat()) + u'.';
}

// Any index but 2 reads the first pair, as in Detail(), so amount and detail stay matched.
QString RemModEvaluation::ReductionText() const
{
    return FormatNum(index_ == 2 ? reduction40_ : reduction_, AmountFormat()) + u' ' + Settings().BookCurrency;
}

QString RemModContextCaption()
{
    return QStringLiteral("Contexte juridique autorisant un taux de remise maximal de 40% pour les tranches d'assiette "
                          "supérieures ou égales à 10 millions d'euros.");
}

QString RemModContextLinkCaption()
{
    return QStringLiteral("Voir le document CSN \" TARIF bref commentaire du 29-02-2016\", paragraphe d) de la page 4");
}

} // namespace kvb
