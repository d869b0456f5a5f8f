#include "core/bank/details/ribkey.h"

namespace kvb {

namespace {

// The banks' digit for an upper-case letter: the alphabet in runs of nine, with S standing
// after R's run so that S to Z start again at 2.
QChar ribKeyDigitOf(QChar c)
{
    if (c.isDigit())
        return c;
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'I')
        return QChar(u'1' + (u - u'A'));
    if (u >= u'J' && u <= u'R')
        return QChar(u'1' + (u - u'J'));
    if (u >= u'S' && u <= u'Z')
        return QChar(u'2' + (u - u'S'));
    return QChar();
}

qint64 ribKeyNumber(const QString& digits, int from)
{
    return digits.mid(from, 7).toLongLong();
}

} // namespace

QString CalcRibKey(const QString& bankBranchAccount)
{
    QString digits;
    for (const QChar c : bankBranchAccount) {
        if (c.unicode() < 128) {
            const QChar digit = ribKeyDigitOf(c);
            if (!digit.isNull())
                digits += digit;
        }
    }
    const qint64 sum = 62 * ribKeyNumber(digits, 0) + 34 * ribKeyNumber(digits, 7) + 3 * ribKeyNumber(digits, 14);
    return QStringLiteral("%1").arg(97 - sum % 97, 2, 10, QLatin1Char('0'));
}

} // namespace kvb
