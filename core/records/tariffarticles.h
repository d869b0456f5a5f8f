// The articles of the 2016 and 2020 notarial tariffs (tables D2016_ARTICLES / D2016_TARIF and their
// 2020 copies): the value behind an article token, and the tariff text a fee line shows.
#pragma once

#include <QString>

namespace kvb {

// "D2016_" for tariff 1, "D2020_" for tariff 2; "" for any other (the 1978 decree has no tables).
QString PrefixeNomTableTarifSuivantMillesime(int millesime);

// The value of a tariff name at date: an article token ("NUMTAXENOT_D2016#57") gives the article's
// VALVAR with "#MODTAUX" and "#MODFIXE" and their values when set, "" without article or tariff row;
// any other name is a dated tariff variable (ResolveTariffVariable).
QString ResolveTaxeVar(const QString& name, const QString& date);

// True when the article's emolument is typed by hand (SAISISSABLE 1 in the 2016 articles).
bool IsArticleSaisissable(int article);

// The tariff text of an article line: "" for no article or one typed by hand, "(selon barême)" for
// a scale, else the article's value under that tariff.
QString GetArticleTarifLib(int article, int millesime, const QString& deedDate);

} // namespace kvb
