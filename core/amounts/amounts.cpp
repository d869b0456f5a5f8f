#include "core/amounts/amounts.h"
#include "core/amounts/roundasshown.h"

#include "core/settings/amountsettings.h"
#include "core/settings/officearea.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

#include <QHash>
#include <bit>
#include <cmath>

namespace kvb {

namespace {

constexpr QChar kAmountsNoBreakSpace(0x00A0);

// The thousands separator Format gives on this workstation.
QChar amountsWorkstationThousands()
{
    static const QChar separator = platform::Format(1000, QStringLiteral("#,###")).at(1);
    return separator;
}

bool amountsShowsZero(const QString& text)
{
    for (const QChar c : text) {
        if (c >= u'1' && c <= u'9')
            return false;
    }
    return true;
}

struct AmountsSeparators {
    QChar thousands;
    QChar decimal;
};

// The separators an amount is displayed with, learnt from a formatted 9 999,99.
AmountsSeparators amountsDisplaySeparators()
{
    static const AmountsSeparators separators = [] {
        const QString sample = FormatNum(9999.99, QStringLiteral("#,###.##"));
        return AmountsSeparators{sample.at(1), sample.at(5)};
    }();
    return separators;
}

// Val of the text once the display separators, suffixes and signs that Val would misread are
// turned into what it reads.
double amountsReadNumber(QString text)
{
    const AmountsSeparators separators = amountsDisplaySeparators();
    text.replace(kAmountsNoBreakSpace, u' ');
    if (separators.thousands != u' ')
        text.replace(separators.thousands, u' ');
    if (separators.decimal != u'.')
        text.replace(separators.decimal, u'.');
    if (separators.thousands == u' ')
        text.replace(u',', u'.');
    // No letter may be read as an exponent or a number prefix.
    for (const QChar c : {QChar(u'%'), QChar(u'&'), QChar(u'D')})
        text.replace(c, u' ');
    if (!text.contains(u'.'))
        text.replace(u'E', u' ');
    double value = platform::Val(text);
    if (value > 0 && text.endsWith(u'-'))
        value = -value;
    return value;
}

// ".5%": a bare fraction, the only form in which a percent sign counts.
double amountsReadFraction(const QString& text)
{
    const qsizetype percent = text.indexOf(u'%');
    const double value = platform::Val(text.left(percent));
    return percent < 0 ? value : value / 100;
}

// The places after the point of a plain amount format (placeholders, thousands groups, blanks
// before the point that ParseMt skips, one point), whose text reads back as the amount rounded
// half away from zero to those places; -1 for any other format (literals, percent, a comma that
// divides by a thousand). A format whose second section is empty ("P;;Z") counts as its first:
// a negative amount is shown through it with its sign, and the zero section never shows an
// amount that does not round to zero, which the direct rounding leaves to the text anyway.
int amountsPlainDecimals(const QString& format)
{
    const qsizetype sections = format.indexOf(u';');
    if (sections >= 0 && (format.mid(sections, 2) != u";;" || format.indexOf(u';', sections + 2) >= 0))
        return -1;
    const qsizetype end = sections >= 0 ? sections : format.size();
    int decimals = 0;
    bool point = false;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = format.at(i);
        if (c == u'#' || c == u'0') {
            decimals += point ? 1 : 0;
        } else if (c == u'.' && !point) {
            point = true;
        } else if (c == u' ' && !point) {
            continue;
        } else if (c == u',' && !point && i + 1 < end && (format.at(i + 1) == u'#' || format.at(i + 1) == u'0')) {
            continue;
        } else {
            return -1;
        }
    }
    return decimals;
}

int amountsDecimalsOf(const QString& format)
{
    thread_local QString lastFormat;
    thread_local int lastDecimals = -1;
    if (format != lastFormat) {
        lastFormat = format;
        lastDecimals = amountsPlainDecimals(format);
    }
    return lastDecimals;
}

// The rounding the text gives, worked out on the number when the amount lies clearly away from a
// half of its last place: its text keeps 15 significant digits, so the text's value is off the
// amount by at most 5 units of its 15th digit, which the margin kept here covers ten times over
// (below 10^12 and with at most two places, so that the margin stays well under a half), and the
// text then reads back as the nearest double to whole / 10^places, which the division gives. The
// long listings' running totals pass 10^9. False near a half, for a zero (its sign follows the
// text) and beyond those bounds.
bool amountsRoundDirect(double amount, int decimals, double& rounded)
{
    constexpr double kScales[] = {1.0, 10.0, 100.0};
    constexpr double kHalfMargin = 1e-3;
    constexpr double kTextMargin = 1e-13; // of the scaled amount
    if (decimals < 0 || decimals > 2 || !(std::fabs(amount) < 1e12))
        return false;
    const double scaled = amount * kScales[decimals];
    const double whole = std::nearbyint(scaled);
    const double margin = kHalfMargin + std::fabs(scaled) * kTextMargin;
    if (whole == 0 || std::fabs(scaled - whole) > 0.5 - margin)
        return false;
    rounded = whole / kScales[decimals];
    return true;
}

// The text depends only on the amount and the format (the separators are the workstation's for
// the whole run), so an amount rounded once is not formatted and read again: a posting rounds
// the same amounts and running totals with the same few formats over and over.
double amountsRoundThrough(double amount, const QString& format)
{
    double direct = 0;
    if (amountsRoundDirect(amount, amountsDecimalsOf(format), direct))
        return direct;
    constexpr qsizetype kKeptPerFormat = 1 << 16;
    thread_local QHash<QString, QHash<quint64, double>> kept;
    QHash<quint64, double>& results = kept[format];
    const quint64 bits = std::bit_cast<quint64>(amount);
    const auto found = results.constFind(bits);
    if (found != results.constEnd())
        return *found;
    if (results.size() >= kKeptPerFormat)
        results.clear();
    const double rounded = ParseMt(FormatNum(amount, format));
    results.insert(bits, rounded);
    return rounded;
}

} // namespace

QString FormatNum(const platform::Variant& value, const QString& format, bool blankZero)
{
    QString text = platform::Format(value, format);
    if (format.contains(u'#')) {
        text.replace(kAmountsNoBreakSpace, u' ');
        text.replace(u'.', amountsWorkstationThousands() == u'.' ? u' ' : u',');
    }
    if (blankZero && amountsShowsZero(text))
        return QString();
    return text;
}

double ParseMt(const QString& text)
{
    QString amount = platform::Trim(text);
    if (amount.endsWith(u'D')) {
        amount.chop(1);
        amount.prepend(u'-');
    }
    try {
        if (amount.startsWith(u'.'))
            return amountsReadFraction(amount);
        return amountsReadNumber(amount);
    } catch (const platform::Error&) {
        return 0; // too large for a double
    }
}

QString FormatMtDC(double amount, const QString& format)
{
    if (amount < 0)
        return FormatNum(-amount, format) + QStringLiteral(" D");
    return FormatNum(amount, format) + QStringLiteral(" C");
}

QString FormatMt(double amount, const QString& format)
{
    return SaisieDC() ? FormatMtDC(amount, format) : FormatNum(amount, format);
}

double ParseSoldeText(const QString& text)
{
    return ParseMt(text);
}

double RoundAsShown(double amount, const QString& format)
{
    return amountsRoundThrough(amount, format);
}

double RoundMtFormat(double amount, int mode)
{
    if (mode == 1)
        amount = amountsRoundThrough(amount, QStringLiteral("############.#"));
    else if (mode == 2)
        amount = amountsRoundThrough(amount, QStringLiteral("############"));
    return amountsRoundThrough(amount, AmountFormat());
}

double MaxMtAllowed(int kind)
{
    if (IsCfpArea())
        return 9999999999.0;
    if (kind == 2)
        return 999999999.99;
    if (kind == 1)
        return 99999999.99;
    return 0;
}

} // namespace kvb
