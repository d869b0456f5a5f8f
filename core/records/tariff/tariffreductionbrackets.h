// The bracket arithmetic of a reduction rule: how much of an article's proportional emolument a
// rule remits for a base, bracket by bracket, with the sentence that explains it.
#pragma once

#include <QList>
#include <QString>

namespace kvb {

// The bases from which a bracket may go up to 40 %.
constexpr double kRemiseHighBracket = 10000000;

// An amount in the amount format, its blanks made non-breaking, as the reduction texts show it.
QString RemiseAmountText(double amount);

// One bracket of a rule: from its start (a base amount) at its rate in percent.
struct RemiseTranche {
    double start = 0;
    double rate = 0;
};

// The rule text the arithmetic reads: "150 000,00=10,00;1 000 000,00=5,00", the brackets in the
// given order, each start in the amount format and its rate as "##0.00".
QString RemModRuleText(const QList<RemiseTranche>& brackets);
// The rule text of a stored rule, its brackets in order of their start; "" without bracket.
QString GetRemModRuleText(int rule, int millesime);

// The article is open to a 40 % rate above 10 000 000 (R40 of the tariff's articles).
bool IsArticleR40(int article, int millesime);

// What CalcRemiseTranches gives beside the reduction.
struct RemiseTranchesResult {
    double reduction = 0;
    double emolument = 0; // the article's emolument on the whole base
    bool rate40 = false;  // the article is R40 and 40 % was allowed
    QString detail;       // one line per computed bracket, the whole ended with "."
};

// The reduction of the article's emolument on base under the rule text. A rate above the tariff's
// ceiling (10 %, 20 % for 2020) is held to it unless rate40 holds. Detail mode 2 writes only the
// brackets starting at 10 000 000 or more; any other mode writes them all.
RemiseTranchesResult CalcRemiseTranches(double base, int article, int millesime, const QString& ruleText, bool allow40,
                                        int detailMode);

} // namespace kvb
