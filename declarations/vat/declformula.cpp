#include "declarations/vat/declformula.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "declarations/vat/declrows.h"
#include "platform/vb/variant/conversions.h"

namespace kvb::declarations {

namespace {

// The text of the first box, in index order, whose tag reads as that number.
QString declformulaBoxText(const DeclTextBoxes& boxes, int last, double code)
{
    for (auto it = boxes.constBegin(); it != boxes.constEnd() && it.key() <= last; ++it)
        if (!it->tag.isEmpty() && platform::Val(it->tag) == code)
            return it->text;
    return {};
}

double declformulaWhole(double value)
{
    return ParseMt(FormatNum(value, QStringLiteral("##########")));
}

} // namespace

double EvalDeclFormula(const QString& formula, const std::function<double(const QString&)>& operandValue)
{
    double total = 0;
    QChar pending = u'+';
    qsizetype at = 0;
    const QString text = formula.trimmed();
    while (at <= text.size()) {
        qsizetype end = at;
        while (end < text.size() && !QStringLiteral("+-*/").contains(text.at(end)))
            ++end;
        const double value = operandValue(text.mid(at, end - at).trimmed().toUpper());
        switch (pending.unicode()) {
        case u'+': total += value; break;
        case u'-': total -= value; break;
        case u'*': total *= value; break;
        default: total = value == 0 ? 0 : total / value; break;
        }
        if (end >= text.size())
            break;
        pending = text.at(end);
        at = end + 1;
    }
    return total;
}

void ComputeVatBoxes(DeclTextBoxes& boxes)
{
    const auto value = [&boxes](const QString& operand) {
        const double code = platform::Val(operand);
        return code > 0 ? ParseMt(declformulaBoxText(boxes, 43, code)) : ParseMt(operand);
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = boxes.begin(); it != boxes.end() && it.key() <= 43; ++it) {
            const QString formula = DeclTagFormula(it->tag);
            if (formula.isEmpty())
                continue;
            double result = declformulaWhole(EvalDeclFormula(formula, value));
            const QString code = DeclTagCode(it->tag);
            if ((code == QLatin1String("26") || code == QLatin1String("29")) && result < 0)
                result = 0;
            it->text = FormatNum(result, QStringLiteral("##,###,###,###"));
        }
    }
}

void ComputeTimBoxes(DeclTextBoxes& boxes, double stampDuty)
{
    const auto value = [&boxes, stampDuty](const QString& operand) {
        if (operand == QLatin1String("TIM"))
            return stampDuty;
        if (operand.startsWith(u'T'))
            return ParseMt(declformulaBoxText(boxes, 21, platform::Val(operand.mid(1))));
        return ParseMt(operand);
    };
    for (auto it = boxes.begin(); it != boxes.end() && it.key() <= 21; ++it) {
        const QString formula = DeclTagFormula(it->tag);
        if (formula.isEmpty())
            continue;
        const double result = EvalDeclFormula(formula, value);
        it->text = it.key() == 7 || it.key() == 10 ? FormatNum(result, QString()) : FormatNum(declformulaWhole(result), AmountFormat());
    }
}

} // namespace kvb::declarations
