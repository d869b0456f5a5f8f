// The office's reduction rules on tariff articles (REMMOD, REMMODART and their 2020 copies) and the
// notes that used them (REMOBLI): which rule an article falls under at a date, and the counts that
// lock a rule once used.
#pragma once

#include <QString>

namespace kvb {

// The rule of the article valid at date ("DD/MM/YYYY": on or after its start and, when it has an
// end, on or before it); of several, the last attached to the article. 0 for none or an empty date.
int GetRemModArticle(int article, int millesime, const QString& date);

// The notes that used the rule, or that hold a reduction on the article, each counted once.
int CountTaxesRemMod(int rule, int millesime);
int CountTaxesRemArticle(int article, int millesime);

// The reduction lines of the note (accounts 7096…, not 70964…) summed.
double SumTaxeRemiseLines(int note); // tests alone: road missing: the reduction total of a fee note

} // namespace kvb
