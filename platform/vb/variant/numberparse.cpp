// Texts read as numbers: Val (locale-free) and the workstation's reader behind CDbl.
#include "platform/vb/variant/numberparse.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <charconv>
#include <cmath>
#include <string>

namespace platform {

namespace {

// ASCII digits only, unlike QChar::isDigit: the readers below cast accepted characters straight to
// char.
bool numberparseIsDigit(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Includes the no-break space (0xA0) and the narrow one (0x202F), which French formatting puts
// between thousands.
bool numberparseIsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c.unicode() == 0xA0 || c.unicode() == 0x202F;
}

int numberparseDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// "&H..." or "&O..." from i (on the "&"). VB gives an Integer up to 16 bits and a Long up to
// 32, both signed: "&HFFFF" is -1. Nothing without a prefix and a digit, or beyond 32 bits
// (then overflow is set).
std::optional<double> numberparseRadix(QStringView text, qsizetype& i, bool& overflow)
{
    // On every failure i is left on the "&", so the caller can go on reading from the same place.
    if (i + 1 >= text.size() || text[i] != u'&')
        return std::nullopt;
    const char16_t letter = text[i + 1].toUpper().unicode();
    const int radix = letter == u'H' ? 16 : (letter == u'O' ? 8 : 0);
    if (radix == 0)
        return std::nullopt;
    qsizetype j = i + 2;
    unsigned long long value = 0;
    int count = 0;
    for (; j < text.size(); ++j) {
        const int digit = numberparseDigitValue(text[j]);
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        // Tested after each digit, so the 64-bit accumulator cannot wrap however long the text is.
        if (value > 0xFFFFFFFFull) {
            overflow = true;
            return std::nullopt;
        }
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    i = j;
    // The kind follows the value, not the count of digits written: &HFFFF and &H0000FFFF both give
    // -1, while &H10000 no longer fits 16 bits and gives 65536.
    if (value <= 0xFFFF)
        return static_cast<double>(static_cast<std::int16_t>(value));
    return static_cast<double>(static_cast<std::int32_t>(value));
}

// A plain decimal text ("-12.5e3" form) to a double; nothing when too large.
std::optional<double> numberparseDecimal(const std::string& text)
{
    double value = 0;
    // from_chars ignores the system locale but takes no leading "+" and no blanks, so callers
    // strip those first. The whole text must be consumed.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Reads an exponent ("E", "e", "D" or "d", a sign, digits) at i into out; false (i unchanged)
// when there is none.
bool numberparseExponent(QStringView text, qsizetype& i, std::string& out)
{
    if (i >= text.size() || !QStringView(u"eEdD").contains(text[i]))
        return false;
    qsizetype j = i + 1;
    // D is rewritten as "e", the only exponent letter besides "E" that from_chars knows.
    std::string exponent = "e";
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
        exponent += static_cast<char>(text[j++].unicode());
    // A letter with no digit after it is no exponent: out and i are untouched, and each caller
    // decides what that means.
    if (j >= text.size() || !numberparseIsDigit(text[j]))
        return false;
    while (j < text.size() && numberparseIsDigit(text[j]))
        exponent += static_cast<char>(text[j++].unicode());
    out += exponent;
    i = j;
    return true;
}

} // namespace

double Val(const QString& text)
{
    // VB drops blanks, tabs and line feeds wherever they are.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            kept.append(c);
    }
    // The radix form is tried before any sign is read, so "-&H1F" has no decimal digits after its
    // sign and gives 0.
    qsizetype i = 0;
    bool overflow = false;
    if (const auto radix = numberparseRadix(kept, i, overflow))
        return *radix;
    // Without this test a prefix with too many digits would fall through to the decimal reader and
    // give 0 instead of error 6.
    if (overflow)
        RaiseVb(err::Overflow);
    std::string number;
    if (i < kept.size() && (kept[i] == u'+' || kept[i] == u'-'))
        number += static_cast<char>(kept[i++].unicode());
    bool digits = false;
    bool point = false;
    for (; i < kept.size(); ++i) {
        if (numberparseIsDigit(kept[i])) {
            digits = true;
        } else if (kept[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += static_cast<char>(kept[i].unicode());
    }
    // Covers "", "abc", a lone sign and a lone point; past this test number is not empty, which
    // front() below needs.
    if (!digits)
        return 0;
    // The result is ignored on purpose of the stop rule: "12E" has no exponent digits and simply
    // reads as 12.
    numberparseExponent(kept, i, number);
    if (number.front() == '+')
        number.erase(0, 1);
    const auto value = numberparseDecimal(number);
    if (!value)
        RaiseVb(err::Overflow);
    return *value;
}

// Reads from left to right with one index: blanks, sign, radix or decimal body, blanks, trailing
// sign, blanks. The text is accepted only if the index then stands at its end, so "1.5" stops at
// the dot and gives nothing. The sign is kept out of the digits and applied last.
std::optional<double> ParseLocaleNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n && numberparseIsBlank(text[i]))
            ++i;
    };
    skipBlanks();
    bool negative = false;
    bool leadingSign = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        leadingSign = true;
        ++i;
        skipBlanks();
    }
    std::optional<double> value;
    if (i < n && text[i] == u'&') {
        bool overflow = false;
        value = numberparseRadix(text, i, overflow);
        // A value beyond 32 bits is simply not a number here, whereas Val raises 6 for it.
        if (!value)
            return std::nullopt;
    } else {
        std::string number;
        bool digits = false;
        while (i < n) {
            if (numberparseIsDigit(text[i])) {
                number += static_cast<char>(text[i++].unicode());
                // A blank separates thousands only between two digits, and groups need not have
                // three: "1 234" and "12 34" both pass, but two blanks in a row end the number. A
                // tab never separates.
                digits = true;
            } else if (digits && numberparseIsBlank(text[i]) && text[i] != u'\t' && i + 1 < n
                       && numberparseIsDigit(text[i + 1])) {
                ++i; // a thousands separator
            } else {
                break;
            }
        }
        // The comma becomes the dot that from_chars expects. Digits on one side are enough: ",5"
        // is 0.5 and "5," is 5, but "," alone is refused below.
        if (i < n && text[i] == u',') {
            number += '.';
            ++i;
            while (i < n && numberparseIsDigit(text[i])) {
                number += static_cast<char>(text[i++].unicode());
                digits = true;
            }
        }
        if (!digits)
            return std::nullopt;
        if (i < n && QStringView(u"eEdD").contains(text[i]) && !numberparseExponent(text, i, number))
            return std::nullopt;
        value = numberparseDecimal(number);
        if (!value)
            return std::nullopt;
    }
    skipBlanks();
    // A trailing sign counts only without a leading one: "12,5-" is -12.5, while "-12,5-" leaves
    // its last sign unread and is refused.
    if (!leadingSign && i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
        skipBlanks();
    }
    if (i != n)
        return std::nullopt;
    return negative ? -*value : *value;
}

} // namespace platform
