#include "reports/statement/statementamounts.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"

#include <cmath>
#include <iterator>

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
    // Written from the right into a buffer: every line of a statement shows two amounts.
    char16_t buffer[40];
    qsizetype at = std::size(buffer);
    qint64 rest = units;
    if (decimals_ == 2) {
        buffer[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
        buffer[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
        buffer[--at] = point_.unicode();
    }
    int written = 0;
    do {
        if (written > 0 && written % 3 == 0)
            buffer[--at] = group_.unicode();
        buffer[--at] = char16_t(u'0' + rest % 10);
        rest /= 10;
        ++written;
    } while (rest > 0);
    if (amount < 0 && units != 0)
        buffer[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(buffer + at), std::size(buffer) - at);
}

} // namespace kvb
