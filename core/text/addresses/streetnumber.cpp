/*
 * Splits an address line at its first separator, then moves a repetition word or trailing letters
 * to where the caller wants them. SplitStreetNumSuffix works on the result of SplitStreetNum, so
 * "12 BIS RUE" passes through 12BIS before becoming 12 and BIS.
 */
#include "core/text/addresses/streetnumber.h"

#include "core/amounts/amounts.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/strings/strings.h"

namespace kvb {

void SplitStreetNum(const QString& line, QString& street, QString& number)
{
    if (platform::Val(line) <= 0) {
        number.clear();
        street = platform::Trim(line);
        return;
    }
    qsizetype separator = 0;
    while (separator < line.size() && !QStringView(u". ,").contains(line[separator]))
        ++separator;
    if (separator == line.size())
        separator = -1;
    number = platform::Trim(separator < 0 ? line : line.left(separator));
    street = platform::Trim(separator < 0 ? line : line.mid(separator + 1));
    const QString word = platform::UCase(platform::Left(street, 3));
    if (word == QStringLiteral("BIS") || word == QStringLiteral("TER")) {
        number += platform::Left(street, 3);
        // Mid counts from 1, so 4 is the character after the three letters.
        street = platform::Trim(platform::Mid(street, 4));
    }
}

void SplitStreetNumSuffix(const QString& line, QString& street, QString& number, QString& suffix)
{
    SplitStreetNum(line, street, number);
    number = platform::Trim(number);
    const QString numeric = platform::CStr(platform::Variant(ParseMt(number)));
    suffix.clear();
    if (!number.isEmpty() && numeric != number) {
        // For "12BIS" numeric is "12", so the suffix starts at position 3.
        suffix = platform::Mid(number, platform::Len(numeric) + 1);
        number = numeric;
    }
}

} // namespace kvb
