#include "reports/annex/annexformula.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace kvb {

namespace {

bool annexIsOperator(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*') || c == QLatin1Char('/');
}

struct AnnexFunctionName {
    const char* code;
    AnnexFunction function;
};

// "SLD" is never written after a root: it is the function when none of these follows.
constexpr AnnexFunctionName annexFunctionNames[] = {
    {"SD", AnnexFunction::DebitBalance}, {"SC", AnnexFunction::CreditBalance}, {"CD", AnnexFunction::Debits},
    {"CC", AnnexFunction::Credits},      {"RD", AnnexFunction::DebitCarry},    {"RC", AnnexFunction::CreditCarry},
    {"[?]", AnnexFunction::MonthMovement},
};

// A number of the file; one too large for a number reads as 0.
double annexNumber(const QString& text)
{
    try {
        return platform::Val(text);
    } catch (const platform::Error&) {
        return 0;
    }
}

} // namespace

std::optional<AnnexStatement> AnnexStatementOf(const QString& line)
{
    const qsizetype quote = line.indexOf(QLatin1Char('\''));
    const QString text = (quote < 0 ? line : line.left(quote)).trimmed();
    if (text.size() < 5 || text[0].toUpper() != QLatin1Char('N') || text[4] != QLatin1Char('=') || !text[1].isDigit())
        return std::nullopt;
    const double number = annexNumber(text.mid(1, 3));
    if (number < 0 || number > AnnexVariableLast)
        return std::nullopt;
    AnnexStatement statement;
    statement.variable = int(number);
    statement.expression = text.mid(5).trimmed();
    statement.account = text.contains(QLatin1String("NUM")) || text.contains(QLatin1String("CCL"));
    return statement;
}

QList<AnnexTerm> AnnexTermsOf(const QString& expression)
{
    QList<AnnexTerm> terms;
    qsizetype at = 0;
    while (at < expression.size()) {
        AnnexTerm term;
        if (annexIsOperator(expression[at]))
            term.op = expression[at++];
        term.selector = expression.mid(at, 3);
        term.auxiliary = term.selector == QLatin1String("CCL");
        at += 3;
        const qsizetype digits = at;
        while (at < expression.size() && expression[at].isDigit())
            ++at;
        term.root = expression.mid(digits, at - digits);
        while (term.root.size() > 1 && term.root[0] == QLatin1Char('0'))
            term.root.remove(0, 1);
        if (term.root.isEmpty())
            term.root = QStringLiteral("0");
        for (const AnnexFunctionName& name : annexFunctionNames) {
            const QLatin1String code(name.code);
            if (expression.mid(at, code.size()) == code) {
                term.function = name.function;
                at += code.size();
                break;
            }
        }
        terms.append(term);
    }
    return terms;
}

QString AnnexFunctionCode(AnnexFunction function)
{
    for (const AnnexFunctionName& name : annexFunctionNames) {
        if (name.function == function)
            return QLatin1String(name.code);
    }
    return QStringLiteral("SLD");
}

double AnnexApply(QChar op, double total, double value)
{
    switch (op.unicode()) {
    case '-':
        return total - value;
    case '*':
        return total * value;
    case '/':
        return value == 0 ? 0 : total / value;
    default:
        return total + value;
    }
}

double AnnexDerivedValue(const QString& expression, const std::function<double(int)>& variable,
                         const std::function<double(const QString&)>& formLine)
{
    double total = 0;
    QChar pending = QLatin1Char('+');
    qsizetype at = 0;
    while (at < expression.size()) {
        if (expression[at] == QLatin1Char('-')) {
            pending = QLatin1Char('-');
            ++at;
            continue;
        }
        qsizetype end = at;
        while (end < expression.size() && !annexIsOperator(expression[end]))
            ++end;
        const QString operand = expression.mid(at, end - at).trimmed();
        double value = 0;
        if (operand.startsWith(QLatin1Char('N'), Qt::CaseInsensitive)) {
            const double number = annexNumber(operand.mid(1));
            value = number >= 0 && number <= AnnexVariableLast ? variable(int(number)) : 0;
        } else if (operand.startsWith(QLatin1Char('L'), Qt::CaseInsensitive)) {
            value = formLine(operand);
        } else if (pending == QLatin1Char('*') || pending == QLatin1Char('/')) {
            value = annexNumber(operand);
        }
        total = AnnexApply(pending, total, value);
        if (end >= expression.size())
            break;
        pending = expression[end];
        at = end + 1;
    }
    return total;
}

} // namespace kvb
