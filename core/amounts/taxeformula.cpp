/*
 * Evaluates a formula by recursive descent, with one method for each level of priority. minimum
 * calls sum, sum calls product and product calls factor, which goes back to minimum inside
 * brackets. They share one position that only moves forward, and each method leaves it just after
 * what it has read. An empty optional passes up through every level and ends as 0, so a caller
 * cannot tell a fault from a formula worth 0.
 */
#include "core/amounts/taxeformula.h"

#include <algorithm>
#include <optional>

namespace kvb {

namespace {

// A recursive reading of the formula; any fault leaves the whole value unreadable.
class TaxeFormulaReader {
public:
    // Blanks go before reading starts, so "1 000" reads as 1000.
    explicit TaxeFormulaReader(const QString& text) : text_(QString(text).remove(u' ')) {}

    std::optional<double> Read()
    {
        std::optional<double> value = minimum();
        // Text left over after a complete value is a fault: "1/3)" is refused, not read as a
        // third.
        if (!value || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    bool take(QChar c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // The loosest level: "2*25;40" compares 50 with 40 and gives 40.
    std::optional<double> minimum()
    {
        std::optional<double> value = sum();
        while (value && take(u';')) {
            const std::optional<double> other = sum();
            if (!other)
                return std::nullopt;
            value = std::min(*value, *other);
        }
        return value;
    }

    std::optional<double> sum()
    {
        std::optional<double> value = product();
        // Looping rather than recursing keeps equal priorities left to right: "10-4-3" is 3, not
        // 9.
        while (value && pos_ < text_.size() && (text_[pos_] == u'+' || text_[pos_] == u'-')) {
            const bool minus = text_[pos_++] == u'-';
            const std::optional<double> other = product();
            if (!other)
                return std::nullopt;
            value = minus ? *value - *other : *value + *other;
        }
        return value;
    }

    std::optional<double> product()
    {
        std::optional<double> value = factor();
        while (value && pos_ < text_.size() && (text_[pos_] == u'*' || text_[pos_] == u'/')) {
            const bool divide = text_[pos_++] == u'/';
            const std::optional<double> other = factor();
            // Division by zero is caught here because in doubles it would yield an infinity or NaN
            // instead of a fault.
            if (!other || (divide && *other == 0))
                return std::nullopt;
            value = divide ? *value / *other : *value * *other;
        }
        return value;
    }

    std::optional<double> factor()
    {
        // The sign calls factor again, so it may repeat or follow an operator: "2*-3" is -6.
        if (take(u'-')) {
            const std::optional<double> value = factor();
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        std::optional<double> value;
        if (take(u'(')) {
            value = minimum();
            if (!value || !take(u')'))
                return std::nullopt;
        } else {
            value = number();
        }
        // Applies to a number or a whole bracket, and may repeat: "(20+30)%" is 0.5.
        while (value && take(u'%'))
            value = *value / 100;
        return value;
    }

    std::optional<double> number()
    {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u',' || text_[pos_] == u'.'))
            ++pos_;
        bool ok = false;
        const double value = text_.mid(start, pos_ - start).replace(u',', u'.').toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    QString text_;
    qsizetype pos_ = 0;
};

} // namespace

double EvalTaxeFormula(const QString& formula)
{
    return TaxeFormulaReader(formula).Read().value_or(0);
}

} // namespace kvb
