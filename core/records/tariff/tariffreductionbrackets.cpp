/*
 * Works out how much of an article's emolument a reduction rule remits. A rule travels as text:
 * GetRemModRuleText builds it from the stored brackets and CalcRemiseTranches parses it back. The
 * calculation walks the brackets in order, values each slice through the fee formula evaluator,
 * and adds its reduction to a total and its sentence to a TrancheDetail. Brackets must come in
 * ascending order of start, since each start is also the end of the bracket before.
 */
#include "core/records/tariff/tariffreductionbrackets.h"

#include "core/amounts/amounts.h"
#include "core/records/feenotes/feeformula.h"
#include "core/records/recordset/fieldcolumns.h"
#include "core/records/year/maindb.h"
#include "core/records/recordset/records.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/settings/amountsettings.h"
#include "core/settings/globalsettings.h"
#include "platform/db/values/daoconstants.h"
#include "platform/vb/variant/conversions.h"

#include <algorithm>

namespace kvb {

namespace {

constexpr QChar kNbsp(0xA0);

QString tariffreductionRate(double rate)
{
    return FormatNum(rate, QStringLiteral("##0.00"));
}

QList<RemiseTranche> tariffreductionParse(const QString& ruleText)
{
    QList<RemiseTranche> brackets;
    for (const QString& item : ruleText.split(u';', Qt::SkipEmptyParts)) {
        // An item without "=" is skipped, so a stray piece of text does not become a bracket at
        // rate 0.
        if (!item.contains(u'='))
            continue;
        brackets.append({ParseMt(item.section(u'=', 0, 0)), ParseMt(item.section(u'=', 1))});
    }
    return brackets;
}

// The brackets computed so far and the sentence that tells them.
class TrancheDetail {
public:
    TrancheDetail(int detailMode) : detailMode_(detailMode), currency_(kNbsp + Settings().BookCurrency) {}

    void Add(double from, double to, double emolument, double rate, double reduction, bool last)
    {
        // Mode 2 drops only the sentence; the caller has already added the slice's reduction to
        // its total.
        if (detailMode_ == 2 && from < kRemiseHighBracket)
            return;
        if (!text_.isEmpty())
            text_ += last ? QStringLiteral(",\n") : QStringLiteral(", \n");
        text_ += QStringLiteral("- l'émolument de la tranche de ") + RemiseAmountText(from) + QStringLiteral(" à ") +
                 RemiseAmountText(to) + QStringLiteral(" est de ") + RemiseAmountText(emolument) + currency_ +
                 QStringLiteral(", au taux de ") + tariffreductionRate(rate) + QStringLiteral(" %, soit une remise de ") +
                 RemiseAmountText(reduction) + currency_;
    }
    // The separators go in before each later sentence, so the final stop is added here. With no
    // bracket written the text is just ".".
    QString Text() const { return text_ + u'.'; }

private:
    int detailMode_;
    QString currency_;
    QString text_;
};

} // namespace

QString RemiseAmountText(double amount)
{
    return FormatNum(amount, AmountFormat()).replace(u' ', kNbsp);
}

QString RemModRuleText(const QList<RemiseTranche>& brackets)
{
    QStringList items;
    for (const RemiseTranche& bracket : brackets)
        items.append(FormatNum(bracket.start, AmountFormat()) + u'=' + tariffreductionRate(bracket.rate));
    return items.join(u';');
}

QString GetRemModRuleText(int rule, int millesime)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT TRDEB, PRC FROM %1REMMODTAUX WHERE NUMREMMOD=? ORDER BY TRDEB").arg(GetPrefixeRemiseSuivantMillesime(millesime)),
        platform::db::dbOpenSnapshot, {rule});
    QList<RemiseTranche> brackets;
    for (; !rs.Eof(); rs.MoveNext())
        brackets.append({ValueNumber(rs.Value(u"TRDEB")), ValueNumber(rs.Value(u"PRC"))});
    return RemModRuleText(brackets);
}

bool IsArticleR40(int article, int millesime)
{
    platform::db::Recordset rs = MainDb().OpenRecordset(
        QStringLiteral("SELECT R40 FROM %1ARTICLES WHERE NUMTAXENOT=?").arg(PrefixeNomTableTarifSuivantMillesime(millesime)),
        platform::db::dbOpenSnapshot, {article});
    // An unknown article counts as not R40. Val reads the field as a number, so an empty text
    // gives 0.
    return !rs.Eof() && platform::Val(platform::CStr(GetField(rs, QStringLiteral("R40")))) == 1;
}

RemiseTranchesResult CalcRemiseTranches(double base, int article, int millesime, const QString& ruleText, bool allow40,
                                        int detailMode)
{
    RemiseTranchesResult result;
    const double ceiling = millesime == 2 ? 20 : 10;
    result.rate40 = allow40 && IsArticleR40(article, millesime);
    // The token is appended to a formatted base to make a product the formula evaluator reads, for
    // instance "150 000,00*" followed by the article token.
    const QString token = u'*' + TariffArticleToken(millesime, article);
    // The article's emolument on a base, at the accounting date.
    const auto emolument = [&token](double x) { return EvalTaxeFormula(FormatNum(x, AmountFormat()) + token, nullptr, QString()); };
    // Under tariff 1, a rate of 15 is held to 10; with rate40 it stays 15, as no upper bound is
    // applied then.
    const auto heldRate = [&](double rate) { return rate > ceiling && !result.rate40 ? ceiling : rate; };
    result.emolument = emolument(base);

    TrancheDetail detail(detailMode);
    double total = 0;
    const auto slice = [&](double from, double to, double rate, bool last) {
        // The emolument of a slice is the difference between the emoluments on its two ends, which
        // stays right when the article's own scale is not linear. It is rounded before the rate
        // applies, so the sentence shows the figure the reduction was taken from.
        const double e = RoundMtFormat(emolument(to) - emolument(from), 0);
        const double reduction = e * rate / 100;
        total += reduction;
        detail.Add(from, to, e, rate, reduction, last);
    };
    const QList<RemiseTranche> brackets = tariffreductionParse(ruleText);
    double start = 0;
    double rate = 0;
    bool started = false;
    for (const RemiseTranche& bracket : brackets) {
        if (!started) {
            // The part of the base below the first bracket with an emolument gets nothing.
            start = bracket.start;
            rate = heldRate(bracket.rate);
            // While the emolument at a bracket's start is 0, the next bracket replaces both start
            // and rate. With "0,00=5,00;150 000,00=10,00" and no emolument at 0, the 5 % is
            // dropped and counting begins at 150 000.
            started = emolument(bracket.start) != 0;
            continue;
        }
        // Each pass closes the bracket opened before it. With "150 000,00=10,00;1 000
        // 000,00=5,00", both starts having an emolument, a base of 400 000 gives one slice from
        // 150 000 to 400 000 at 10 %; start then equals the base, so nothing more is computed. A
        // base of 100 000 gives no slice.
        const bool computed = base > start;
        if (computed)
            slice(start, std::min(bracket.start, base), rate, false);
        rate = heldRate(bracket.rate);
        start = computed ? std::min(bracket.start, base) : bracket.start;
    }
    // The last bracket has no following start to close it, so it runs up to the base: in the same
    // rule, a base of 2 000 000 adds 1 000 000 to 2 000 000 at 5 %.
    if (!brackets.isEmpty() && start < base)
        slice(start, base, rate, true);
    // The slices' reductions are summed unrounded and only the total is rounded, so it may differ
    // slightly from the sum of the amounts shown in the sentences.
    result.reduction = RoundMtFormat(total, 0);
    result.detail = detail.Text();
    return result;
}

} // namespace kvb
