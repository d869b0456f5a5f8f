/*
 * Computes the amount of the current line of a fee note and carries the change through the rest of
 * the note. The line's cells are first sorted into parts according to its account and tariff; the
 * parts become a formula, whose result goes through minimums, sign and rounding before it is
 * written in Total. The exit lines, which may depend on other lines, are evaluated next, and the
 * totals and balance check follow. The current row is shared state: it selects the line to
 * compute, and the pass over the exit lines moves it and puts it back.
 */
#include "fees/note/lines/feelinecompute.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticlelists.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffmemo.h"
#include "core/settings/amountsettings.h"
#include "fees/note/feebalancecheck.h"
#include "fees/note/capping/feecapping.h"
#include "fees/note/lines/feelinerules.h"
#include "fees/note/feetotals.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

bool feelinecomputeArticleTariff(const FeeNote& note)
{
    return note.header.millesime == 1 || note.header.millesime == 2;
}

int feelinecomputeYear(const QString& date)
{
    return static_cast<int>(platform::Val(date.right(4)));
}

// The parts of a line that its formula joins, as the line's kind reads them.
struct FeeLineParts {
    QString quantity;
    QString price;
    QString coefficient;
    QString articleToken; // the article's emolument on a base of 500 is its minimum
    // Set when a needed part is missing; the formula is then not evaluated.
    bool nothing = false; // the line computes to 0
    bool frozen = false;  // the capping is posted: the line keeps its amount
};

FeeLineParts feelinecomputeArticleParts(const FeeNote& note, int r, const QString& account, QString quantity)
{
    FeeLineParts parts;
    const QString shownPrice = note.Cell(r, FeeCol::Prix).trimmed();
    // Tested before the frozen stage, so a capping line is still computed at stage 3. Its typed
    // price is its amount, taken with a quantity of 1; without a price it computes to 0.
    if (IsCappingAccount(account)) {
        parts.price = shownPrice;
        parts.quantity = shownPrice.isEmpty() ? QString() : QStringLiteral("1");
    } else if (note.header.ecretStadeInitial == 3 || note.header.ecretStade == 3) {
        // The other parts stay empty here, so a caller must look at frozen before using them.
        parts.frozen = true;
        return parts;
    } else {
        const int article = static_cast<int>(platform::Val(note.Cell(r, FeeCol::Serie)));
        parts.price = TariffArticleToken(note.header.millesime, article);
        const TariffArticleKind kind = ReadTariffArticleKind(note.header.millesime, article);
        if (ArticleTakesMinimum500(kind, article))
            parts.articleToken = parts.price;
        parts.quantity = quantity;
        // A price typed by hand replaces the article's own tariff, except on a 7062 line that
        // shows the scale caption, unless the article itself lets its price be typed.
        if (!quantity.isEmpty() &&
            ((account.startsWith(u"7062") && shownPrice != u"(selon barême)") || IsArticleSaisissable(article))) {
            parts.price = shownPrice;
            // The typed price normally stands for the whole amount, so the quantity becomes 1.
            // Kind 3 keeps its quantity: with 4 and a price of 50 its formula joins 4 and 50,
            // where the other kinds join 1 and 50.
            if (kind.kind != 3 || shownPrice.isEmpty())
                parts.quantity = shownPrice.isEmpty() ? QString() : QStringLiteral("1");
            // A typed price is not raised to the article's minimum.
            parts.articleToken.clear();
        }
    }
    parts.nothing = parts.quantity.isEmpty();
    return parts;
}

FeeLineParts feelinecomputeParts(const FeeNote& note, int r, const QString& account, const QString& quantity)
{
    if ((account.startsWith(u"7062") || account.startsWith(u"7061")) && feelinecomputeArticleTariff(note))
        return feelinecomputeArticleParts(note, r, account, quantity);
    FeeLineParts parts;
    parts.quantity = quantity;
    // On these lines "Série" supplies the price part and "Coeff./Prix" the coefficient.
    parts.price = note.Cell(r, FeeCol::Serie).trimmed();
    parts.coefficient = note.Cell(r, FeeCol::Prix).trimmed();
    // Under the 1978 decree a 7062 line without a coefficient is worth 0; other lines are
    // evaluated without one.
    parts.nothing = note.header.millesime == 0 && account.startsWith(u"7062") && parts.coefficient.isEmpty();
    return parts;
}

// The coefficient stands alone where it is an amount rather than a factor.
QString feelinecomputeFormula(const FeeNote& note, const QString& account, const FeeLineParts& parts)
{
    const bool coefficientAlone =
        !parts.coefficient.isEmpty() &&
        CoefficientIsAmount(account, note.header.millesime, ParseMt(parts.quantity), ParseMt(parts.coefficient));
    return coefficientAlone ? parts.coefficient : JoinFeeFormula(parts.quantity, parts.price, parts.coefficient);
}

double feelinecomputeAmount(const FeeNote& note, int r, const QString& account, const FeeLineParts& parts)
{
    const QString label = note.Cell(r, FeeCol::Nature).toUpper();
    const QString minimumFormula = note.Cell(r, FeeCol::Min);
    double minimum = 0;
    // Guarantee lines ignore the minimum in their Min cell.
    if (!minimumFormula.trimmed().isEmpty() && !label.contains(u"CAUTIO")) {
        minimum = EvalTaxeFormula(minimumFormula, &note, note.header.deedDate);
        // Under the article tariffs, 706 accounts do not use the Min formula; an article's minimum
        // comes from its token below.
        if (account.startsWith(u"706") && feelinecomputeArticleTariff(note))
            minimum = 0;
    }
    double result = EvalTaxeFormula(feelinecomputeFormula(note, account, parts), &note, note.header.deedDate);
    // The amount is at least what the article gives on a base of 500, so a smaller base yields the
    // same amount as 500.
    if (!parts.articleToken.isEmpty())
        result = std::max(result, EvalTaxeFormula(QStringLiteral("500*") + parts.articleToken, &note, note.header.deedDate));
    // The line's minimum applies only with a quantity other than 0, so an unused line is not
    // raised to it.
    double amount = !minimumFormula.isEmpty() && minimum > result && ParseMt(parts.quantity) != 0 ? minimum : result;
    // The sign is turned after the minimums, which therefore compare the amount before it is
    // reversed.
    if (note.header.templateName == u"NOT2" && note.header.cptNotaire)
        amount = -amount;
    // Rounds to whole units. The 7062 lines follow the year of the accounting date, up to 2001;
    // the 44211 and 4422 lines follow the deed's year, from 2002, and need a coefficient. An empty
    // date reads as year 0.
    const bool units = (account.startsWith(u"7062") && feelinecomputeYear(ReadPrefInScope(Pref::DateComptable)) <= 2001) ||
                       ((account.startsWith(u"44211") || account.startsWith(u"4422")) && !parts.coefficient.isEmpty() &&
                        feelinecomputeYear(note.header.deedDate) >= 2002);
    if (units)
        amount = std::floor(amount + 0.5);
    return BrevetAmount(label, amount);
}

void feelinecomputeFollow(FeeNote& note, bool recomputeDependents, bool alert)
{
    if (!recomputeDependents)
        return;
    // The order matters: the exit lines are part of what TotalGrid sums, and TotalGridGen starts
    // from that sum. CalculExit writes its lines itself and does not call CalculLine, so this does
    // not recurse.
    CalculExit(note);
    TotalGrid(note);
    MaintainPictECRET(note);
    TotalGridGen(note);
    VerifSolde(note, alert);
}

} // namespace

bool IsCappingAccount(const QString& account)
{
    return account.startsWith(u"70620190") || account.startsWith(u"70612900");
}

void CalculLine(FeeNote& note, bool recomputeDependents, bool alert)
{
    const TariffLookupScope lookups;
    const int r = note.CurrentRow();
    if (r < 1 || r > note.RowCount())
        return;
    const QString account = note.Cell(r, FeeCol::Compte).trimmed();
    QString quantity = note.Cell(r, FeeCol::Qte).trimmed();
    const double typed = ParseMt(quantity);
    const bool negative = typed < 0;
    // The line is computed on the positive quantity and negated at the end, so scales and minimums
    // act on its size and -100 gives the exact opposite of 100. Fifteen digits keep a large amount
    // from being cut to the default six.
    if (negative)
        quantity = QString::number(-typed, 'g', 15);
    const FeeLineParts parts = feelinecomputeParts(note, r, account, quantity);
    // A frozen line keeps its Total, but the rest of the note is still brought up to date.
    if (!parts.frozen) {
        double amount = parts.nothing ? 0 : feelinecomputeAmount(note, r, account, parts);
        if (negative)
            amount = -amount;
        note.SetCell(r, FeeCol::Total, FormatNum(amount, AmountFormatBlankZero()));
    }
    feelinecomputeFollow(note, recomputeDependents, alert);
}

QString GetVarTVAType(const FeeNote& note)
{
    return VatVariableOfRateIndex(static_cast<int>(note.header.vatType));
}

QString GetBaseSPB(const FeeNote& note)
{
    // The first 7062 line decides, even when its quantity is empty.
    for (int r = 1; r <= note.RowCount(); ++r) {
        if (note.Cell(r, FeeCol::Compte).startsWith(u"7062"))
            return note.Cell(r, FeeCol::Qte);
    }
    return QString();
}

void CalculExit(FeeNote& note)
{
    if (!note.header.lignesChargees)
        return;
    const TariffLookupScope lookups;
    // The loop selects each line it evaluates; the caller's row is restored at the end.
    const int saved = note.CurrentRow();
    // The template's name without its first four characters is the account prefix of the exit
    // lines.
    const QString root = note.header.exitCanevas.mid(4);
    const QString vat = GetVarTVAType(note);
    for (int r = 1; r <= note.RowCount(); ++r) {
        if (note.header.templateName == u"ACCNOT2" && note.Cell(r, FeeCol::Prix).startsWith(u"TVA"))
            note.SetCell(r, FeeCol::Qte, QStringLiteral("TOT706"));
        const QString base = note.Cell(r, FeeCol::Qte).trimmed();
        // Besides the exit accounts, any line whose quantity begins with "TOT" is evaluated here.
        if (!note.Cell(r, FeeCol::Compte).startsWith(root) && !base.startsWith(u"TOT"))
            continue;
        note.SetCurrentRow(r);
        QString formula = JoinFeeFormula(base, note.Cell(r, FeeCol::Serie).trimmed(), note.Cell(r, FeeCol::Prix).trimmed());
        // The formulas name a generic "TVA", replaced by the variable of the note's rate. When
        // that is another variable, "CRP" counts as 0.
        formula.replace(u"TVA"_qs, vat);
        if (vat != u"TVA")
            formula.replace(u"CRP"_qs, u"0"_qs);
        const double invoiced = ParseMt(note.Cell(r, FeeCol::Mt));
        // The formula gives what remains to invoice, to which the amount already invoiced is
        // added: 100 invoiced and a result of 20 make a Total of 120.
        double amount = invoiced + EvalTaxeFormula(formula, &note, note.header.deedDate);
        // What is left of a sum once invoiced is a rounding residue when the whole sum is nothing.
        if (formula.startsWith(u"TOT") &&
            IsTotRoundingResidue(amount, EvalTaxeFormula(QString(formula).replace(u"TOT"_qs, u"CUM"_qs), &note, note.header.deedDate)))
            amount = 0;
        // In a reversal, a sum that adds nothing to the invoiced amount becomes 0: with 150
        // invoiced and a formula worth 0, the Total is 0 instead of 150.
        if (note.header.contrePassation && formula.startsWith(u"TOT") && invoiced != 0 && amount == invoiced)
            amount = 0;
        // Written before the next row is evaluated, so a later formula that reads the note finds
        // this line's new amount.
        note.SetCell(r, FeeCol::Total, FormatNum(amount, AmountFormatBlankZero()));
    }
    note.SetCurrentRow(saved);
}

} // namespace kvb
