// What the fee computation asks of every line on every recomputation, answered from four lists of
// the 2016 articles kept in memory: enterable, cappable, table-5 (property sales) and proportional
// without minimum. The lists always read the 2016 tables, whatever the note's tariff.
#pragma once

#include <QString>

namespace kvb {

// The emolument is typed by hand (SAISISSABLE 1).
bool IsArticleSaisissable(int article);
// The emolument counts in the capping of proportional emoluments (ECRETABLE 1).
bool IsArticleEcretable(int article);
// A proportional emolument (PROPFIXEFORM 1) without the minimum of a 500 base (MINIMUM 0). Tests alone: road missing: the proportional emoluments without the minimum.
bool IsArticlePropSansMinimum(int article);
// An article of property sales: its TAB5, trimmed, is one of 54 to 68; tab5 gets that text ("" when
// the article is not one).
bool GetArticleTab5(int article, QString& tab5);

// Drops the lists, rebuilt from the database at the next question: when an accounting year is
// opened and whenever the tariff variables or articles may have changed.
void DropArticleLists();

} // namespace kvb
