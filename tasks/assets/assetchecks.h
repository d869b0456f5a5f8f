// The checks of the asset window's boxes that carry a rule: the depreciation account derived from
// the asset account, the VAT typed as an amount or as a rate, the duration and the scrap year.
#pragma once

#include <QString>

namespace kvb {

// The first character, "8", then the rest, cut to 8 characters: 2154 gives 28154.
QString DerivedDepreciationAccount(const QString& assetAccount);

// A VAT typed after "*" or with "%" is a rate: the VAT included in the price; otherwise the amount
// typed. False when the VAT exceeds the price.
bool ResolveAssetVat(const QString& typed, double price, double& vat);

// A duration of 1 to 99 years once rounded; the message otherwise.
bool ValidAssetDuration(const QString& typed, QString& rewritten);

// Empty, or a year written with its four digits.
bool ValidScrapYear(const QString& typed);

} // namespace kvb
