// Whether bank details suit a beneficiary's country: the country of a BIC against the one
// chosen for the beneficiary, and the countries the CDC's EDI service accepts for transfers.
#pragma once

#include <QString>
#include <QStringList>

namespace kvb {

// countryText: a country as the records hold it, its name then its ISO code in brackets
// ("FRANCE [FR]"). True when the BIC's country (its characters 5-6, blanks left out) is the
// beneficiary's; a British beneficiary accepts any BIC; the overseas territories and Monaco
// (GP, GF, MQ, RE, YT, MC, NC, PF, PM, TF, WF) count as France, and so does a BIC too short to
// carry a country.
bool BicMatchesCountry(const QString& countryText, const QString& bic);

// True for "FR" (any case) and for the countries listed by the EDI component: the items
// "ITEM1" … "ITEM<COUNT>" of section [PAYS] of its ini file, each ending with the ISO code in
// brackets. The list is read at the first use that finds it empty. False for "".
bool IsEdiCountry(const QString& code);

// The countries the EDI component lists, as its items read, in upper case ("ITALIE [IT]"); none
// until its ini file is known.
QStringList EdiCountryItems();

// Where the EDI component's ini file is: installed by whoever places the component (its folder
// depends on the Windows version). Forgets the list already read. Until set, only France is
// accepted.
void SetEdiCountriesIni(const QString& path);

} // namespace kvb
