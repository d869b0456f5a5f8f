#include "reports/statement/statementamounts.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <cmath>

namespace kvb {

namespace {

// The amounts the digit-by-digit text is checked against FormatNum with, once a statement: signs,
// zero, the thousands marks and both kinds of rounding.
constexpr double statementamountsProbes[] = {-1234567.25, 1234567.5, 0, 0.5, -0.75, 1000, 999.994, 12.345678, -100000};

} // namespace

StatementAmounts::StatementAmounts() : format_(AmountFormat())
{
    if (format_ == QLatin1String("##,###,###,##0.00"))
        decimals_ = 2;
    else if (format_ == QLatin1String("#,###,###,###,##0"))
        decimals_ = 0;
    else
        return;
    // The marks are the workstation's: read from what FormatNum writes.
    const QString sample = FormatNum(-1234567.25, format_);
    if (sample.size() < 10) {
        decimals_ = -1;
        return;
    }
    // "-1 234 567,25": the sign comes first, the point before the last two digits.
    group_ = sample.at(2);
    point_ = decimals_ > 0 ? sample.at(sample.size() - 3) : QChar();
    for (const double probe : statementamountsProbes) {
        if (plain(probe) != FormatNum(probe, format_)) {
            decimals_ = -1;
            return;
        }
    }
}

QString StatementAmounts::Text(double amount) const
{
    const QString text = plain(amount);
    return text.isEmpty() ? FormatNum(amount, format_) : text;
}

QString StatementAmounts::plain(double amount) const
{
    if (decimals_ < 0 || !std::isfinite(amount) || std::abs(amount) >= 1e12)
        return {};
    const double scaled = std::abs(amount) * (decimals_ == 2 ? 100.0 : 1.0);
    const double whole = std::floor(scaled);
    // Near a half the rounding of the formatter decides.
    if (std::abs(scaled - whole - 0.5) < 1e-6)
        return {};
    const qint64 units = qint64(scaled - whole > 0.5 ? whole + 1 : whole);
    if (units == 0 && amount != 0)
        return {};
    QString digits = QString::number(units / (decimals_ == 2 ? 100 : 1));
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, group_);
    if (decimals_ == 2) {
        const int cents = int(units % 100);
        digits += point_;
        digits += QChar(u'0' + cents / 10);
        digits += QChar(u'0' + cents % 10);
    }
    return amount < 0 && units != 0 ? u'-' + digits : digits;
}

} // namespace kvb
