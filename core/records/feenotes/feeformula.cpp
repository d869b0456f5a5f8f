#include "core/records/feenotes/feeformula.h"

#include "core/amounts/amounts.h"
#include "core/records/prefs/prefs.h"
#include "core/records/tariff/tariffarticles.h"
#include "core/records/tariff/tariffmemo.h"
#include "platform/vb/variant/conversions.h"

#include <cmath>

namespace kvb {

namespace {

const QString kFeeFormulaOperators = QStringLiteral("+*/;");
const QString kFeeFormulaAllOperators = QStringLiteral("+-*/;");

struct FeeFormulaState {
    double value = 0;        // accumulated so far
    QChar pending = u'+';    // operator before the next operand
    bool unitsRounding = false;
    bool spbSeen = false;
    double modRate = 0;      // "#MODTAUX": percent of the base added to a progressive scale
    double modFixed = 0;     // "#MODFIXE": amount added to a progressive scale
};

// Where an operand stops: the first "+", "*", "/" or ";" (a "-" belongs to the operand).
qsizetype feeformulaOperandEnd(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (kFeeFormulaOperators.contains(text.at(i)))
            return i;
    }
    return text.size();
}

bool feeformulaIsNumberChar(QChar c)
{
    return c.isDigit() || c == u' ' || c == QChar(0xA0) || c == u',' || c == u'.';
}

// "3TOT7062" is 3 * TOT7062, "2-TOT7062" is 2 - TOT7062: the number keeps the operand and what
// follows goes back to the formula, behind "*" unless it opens with "-".
void feeformulaSplitImplicitProduct(QString& operand, QString& rest)
{
    const double number = ParseMt(operand);
    if (number == 0 || operand == QString::number(number, 'g', 15))
        return;
    for (qsizetype i = 1; i < operand.size(); ++i) {
        if (feeformulaIsNumberChar(operand.at(i)))
            continue;
        const QString tail = operand.mid(i).trimmed();
        rest = (tail.startsWith(u'-') ? tail : u'*' + tail) + rest;
        operand = operand.left(i);
        return;
    }
}

double feeformulaNumberAfter(const QString& text, const QString& marker)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return 0;
    return ParseMt(text.mid(at + marker.size()).section(u'#', 0, 0));
}

struct FeeFormulaPiece {
    double value;
    double limit;
};

FeeFormulaPiece feeformulaPiece(const QString& piece)
{
    return {ParseMt(piece.section(u';', 0, 0)), ParseMt(piece.section(u';', 1, 1))};
}

// A piecewise value: the first piece whose limit reaches base, a piece without limit standing
// until one does; 0 when none.
double feeformulaPiecewise(const QString& scale, double base)
{
    double value = 0;
    for (const QString& text : scale.split(u'|')) {
        const FeeFormulaPiece piece = feeformulaPiece(text);
        if (piece.limit >= base)
            return piece.value;
        if (piece.limit == 0)
            value = piece.value;
    }
    return value;
}

// A progressive scale "S;rate;bound;rate;...;rate" on base; rates of an article are percents.
double feeformulaProgressive(const QString& scale, double base, bool article)
{
    if (base <= 0)
        return 0;
    const QStringList items = scale.mid(2).split(u';');
    double result = 0;
    double covered = 0;
    for (qsizetype i = 0; i < items.size() && base - covered > 0; i += 2) {
        if (items.at(i).trimmed().isEmpty() && i + 1 >= items.size())
            break;
        double rate = ParseMt(items.at(i));
        if (article)
            rate /= 100;
        const double bound = i + 1 < items.size() ? ParseMt(items.at(i + 1)) : 0;
        if (base >= bound && bound > 0) {
            result += rate < 1 ? (bound - covered) * rate : rate;
            covered = bound;
        } else {
            result += rate < 1 || i == 0 ? (base - covered) * rate : rate;
            covered = base;
        }
    }
    return result;
}

bool feeformulaAccountingYearBefore2002()
{
    return platform::Val(ReadPrefInScope(Pref::DateComptable).right(4)) <= 2001;
}

// The value of a name resolved at date; scales act on the state as they say.
double feeformulaNamedValue(const QString& name, const QString& date, FeeFormulaState& state)
{
    const bool article = name.startsWith(u"NUMTAXENOT_");
    QString resolved = ResolveTaxeVar(name, date);
    if (resolved.contains(u'#')) {
        state.modRate = feeformulaNumberAfter(resolved, QStringLiteral("#MODTAUX"));
        state.modFixed = feeformulaNumberAfter(resolved, QStringLiteral("#MODFIXE"));
        resolved = resolved.section(u'#', 0, 0);
    }
    const qsizetype scaleAt = resolved.indexOf(u"S;");
    if (resolved.contains(u'|') && scaleAt < 0) {
        // A piece's value is used as a factor: the operator before it, normally "*", gives it.
        const double value = RoundMtFormat(feeformulaPiecewise(resolved, state.value), 0);
        state.value = 1;
        return value;
    }
    if (resolved.contains(u'|') && scaleAt > 0) {
        // A flat value up to the first piece's limit, a progressive scale beyond it.
        const FeeFormulaPiece first = feeformulaPiece(resolved.section(u'|', 0, 0));
        if (state.value <= first.limit) {
            state.value = 1;
            return RoundMtFormat(first.value, 0);
        }
        resolved = resolved.section(u'|', 1).trimmed();
    }
    const bool spb = name == u"SPB";
    if (!resolved.startsWith(u"S;")) {
        state.spbSeen = state.spbSeen || spb;
        return ParseMt(resolved);
    }
    const double base = state.value;
    double result = feeformulaProgressive(resolved, base, article);
    if (state.modRate != 0)
        result += base * state.modRate / 100;
    if (state.modFixed != 0)
        result += state.modFixed;
    state.value = result;
    state.pending = u'+';
    if (!spb && !state.spbSeen && feeformulaAccountingYearBefore2002())
        state.unitsRounding = true;
    state.spbSeen = state.spbSeen || spb;
    return 0;
}

double feeformulaSum(const QString& name, const TaxeFormulaLines* lines)
{
    if (!lines)
        return 0;
    if (name == u"TOT709")
        return lines->SumLines(TaxeFormulaLines::Sum::Tot709, QStringLiteral("709"));
    if (name.startsWith(u"TOT"))
        return lines->SumLines(TaxeFormulaLines::Sum::Tot, name.mid(3));
    return lines->SumLines(TaxeFormulaLines::Sum::Cum, name.mid(3));
}

void feeformulaApply(FeeFormulaState& state, double value)
{
    switch (state.pending.unicode()) {
    case u'+':
        state.value += value;
        break;
    case u'-':
        state.value -= value;
        break;
    case u'*':
        state.value *= value;
        break;
    case u'/':
        state.value = value == 0 ? 0 : state.value / value;
        break;
    default: // after ";" the operand's value is not combined
        break;
    }
}

} // namespace

double EvalTaxeFormula(const QString& formula, const TaxeFormulaLines* lines, const QString& deedDate)
{
    const QString date = platform::IsDate(deedDate) ? deedDate : ReadPrefInScope(Pref::DateComptable);
    FeeFormulaState state;
    QString rest = QString(formula).replace(u"%"_qs, u"/100"_qs);
    while (!rest.isEmpty()) {
        const qsizetype end = feeformulaOperandEnd(rest);
        QString operand = rest.left(end).trimmed();
        rest = rest.mid(end);
        feeformulaSplitImplicitProduct(operand, rest);
        double value = ParseMt(operand);
        if (value == 0) {
            const bool negated = operand.startsWith(u'-');
            const QString name = negated ? operand.mid(1) : operand;
            if (name.startsWith(u"TOT") || name.startsWith(u"CUM"))
                value = feeformulaSum(name, lines);
            else
                value = feeformulaNamedValue(name.toUpper(), date, state);
            if (negated)
                value = -value;
        }
        feeformulaApply(state, value);
        if (!rest.isEmpty() && kFeeFormulaAllOperators.contains(rest.at(0))) {
            state.pending = rest.at(0);
            rest = rest.mid(1).trimmed();
        } else {
            state.pending = u'*';
        }
    }
    return state.unitsRounding ? std::floor(state.value + 0.5) : state.value;
}

} // namespace kvb
