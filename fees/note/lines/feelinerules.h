// The rules a fee line follows wherever it is computed: in the fee note and in a project of the
// template editor.
#pragma once

#include "core/records/tariff/tariffarticles.h"

#include <QString>

namespace kvb {

// Quantity, price and coefficient joined into one formula, an empty operand counting 0.
QString JoinFeeFormula(const QString& quantity, const QString& price, const QString& coefficient);

// The coefficient is an amount, not a factor: on a participation share (7068, 7069) under the
// article tariffs (vintages 1 and 2), or above 10 on a 7062 line with a quantity.
bool CoefficientIsAmount(const QString& account, int millesime, double quantity, double coefficient);

// A proportional emolument, not cappable and not a scale, whose minimum is its tariff on a base of 500.
bool ArticleTakesMinimum500(const TariffArticleKind& kind, int article);

// A deed drawn up "en brevet" is charged five sevenths of its emolument.
double BrevetAmount(const QString& label, double amount);

// A sum whose value and whole sum are below a cent is a rounding residue, shown as nothing.
bool IsTotRoundingResidue(double value, double wholeSum);

// The tariff variable of a VAT rate by its index in the rate list: "TVA", "TVAR", "TVAI"; "" beyond.
QString VatVariableOfRateIndex(int index);

} // namespace kvb
