// The articles of the 2016 and 2020 notarial tariffs (tables D2016_ARTICLES / D2016_TARIF and their
// 2020 copies): the value behind an article token, and the tariff text a fee line shows.
#pragma once

#include <QString>

namespace kvb {

// "D2016_" for tariff 1, "D2020_" for tariff 2. The 1978 decree has no tables: any other value is a
// programming error (error 5 raised, the action stops before anything is written).
QString PrefixeNomTableTarifSuivantMillesime(int millesime);
// The reduction tables of a tariff: "" (REMMOD and its kin) for 1, "D2020_" for 2; any other value
// raises error 5 as above.
QString GetPrefixeRemiseSuivantMillesime(int millesime);

// The value of a tariff name at date: an article token ("NUMTAXENOT_D2016#57") gives the article's
// VALVAR with "#MODTAUX" and "#MODFIXE" and their values when set, "" without article or tariff row;
// any other name is a dated tariff variable (ResolveTariffVariable).
QString ResolveTaxeVar(const QString& name, const QString& date);

// True when the 2016 article's value is one of the three proportional scales "S;25;", "S;50;",
// "S;100;" or a piecewise value; false without article or tariff row.
bool IsArticleBareme(int article);

// The tariff text of an article line: "" for no article or one typed by hand, "(selon barême)" for
// a scale, else the article's value under that tariff.
QString GetArticleTarifLib(int article, int millesime, const QString& deedDate);

// The token that names the article's value under the tariff: "NUMTAXENOT_D2016#57" (millesime 1 or
// 2; any other raises error 5).
QString TariffArticleToken(int millesime, int article);

// What the line computation reads of an article in the tables of its tariff.
struct TariffArticleKind {
    bool found = false;
    int kind = 0;          // PROPFIXEFORM: 1 proportional, 2 fixed, 3 formality
    bool cappable = false; // ECRETABLE 1
    bool minimum = false;  // MINIMUM 1
};
TariffArticleKind ReadTariffArticleKind(int millesime, int article);

// The extra condition the article lists append to their query: none.
QString GetArt444ExtraFilter();

} // namespace kvb
