// The amounts of a statement in the amount format. A statement writes two or three amounts a line
// over thousands of lines, nearly all of them plain: those are written digit by digit with the
// marks the amount format gives, the others through FormatNum itself.
#pragma once

#include <QChar>
#include <QString>

namespace kvb {

class StatementAmounts {
public:
    // Reads the amount format in force and the marks it writes.
    StatementAmounts();

    // FormatNum(amount, AmountFormat()).
    QString Text(double amount) const;

private:
    // The digit-by-digit text; "" when the amount is not a plain one (near a rounding tie, rounding
    // to zero, too large) or the format not one of the two amount formats.
    QString plain(double amount) const;

    QString format_;
    int decimals_ = -1;
    QChar group_;
    QChar point_;
};

} // namespace kvb
