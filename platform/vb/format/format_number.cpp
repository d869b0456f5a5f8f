// Format of numbers: digit placeholders, French separators, sections.
#include "platform/vb/variant/decimal.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/formatting.h"

#include <algorithm>
#include <vector>

namespace platform::formatting {

namespace {

enum class FormatNumberKind { Zero, Hash, Point, Comma, Percent, Literal };

struct FormatNumberToken {
    FormatNumberKind kind;
    QString text; // Literal
};

bool formatNumberIsDigit(const FormatNumberToken& t)
{
    return t.kind == FormatNumberKind::Zero || t.kind == FormatNumberKind::Hash;
}

// Cuts one section into placeholders and literals. Commas and "%" stay tokens because their effect
// depends on the whole section, which formatNumberPlan works out.
std::vector<FormatNumberToken> formatNumberTokens(QStringView section)
{
    std::vector<FormatNumberToken> tokens;
    bool point = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? section.size() : close;
            tokens.push_back({FormatNumberKind::Literal, section.sliced(i + 1, end - i - 1).toString()});
            // Stops on the closing quote; the loop's own step then passes it.
            i = end;
        } else if (c == u'\\') {
            if (i + 1 < section.size())
                tokens.push_back({FormatNumberKind::Literal, QString(section[++i])});
        } else if (c == u'0') {
            tokens.push_back({FormatNumberKind::Zero, {}});
        } else if (c == u'#') {
            tokens.push_back({FormatNumberKind::Hash, {}});
        } else if (c == u'.' && !point) {
            // Only the first "." is the decimal mark; a later one falls through to the literals
            // and prints as a point.
            point = true;
            tokens.push_back({FormatNumberKind::Point, {}});
        } else if (c == u',') {
            tokens.push_back({FormatNumberKind::Comma, {}});
        } else if (c == u'%') {
            tokens.push_back({FormatNumberKind::Percent, {}});
        } else if ((c == u'E' || c == u'e') && i + 1 < section.size() && (section[i + 1] == u'+' || section[i + 1] == u'-')
                   && std::any_of(tokens.begin(), tokens.end(), formatNumberIsDigit)) {
            // Scientific notation: nothing in the system asks for it.
            throw Error(err::InvalidProcedureCall,
                        QStringLiteral("Format scientifique non pris en charge : %1").arg(section));
        } else {
            tokens.push_back({FormatNumberKind::Literal, QString(c)});
        }
    }
    return tokens;
}

// What a section asks, read once from its text.
struct FormatNumberPlan {
    // Own copy of the section's text, compared on the next call, when the view it came from may be
    // gone.
    QString section;
    std::vector<FormatNumberToken> tokens;
    // Index of the decimal mark among the tokens, or the token count when there is none, so that
    // every digit slot is then a whole one.
    std::size_t pointAt = 0;
    int wholeSlots = 0;
    int fractionSlots = 0;
    int firstZeroSlot = -1;    // among the whole slots, from the left
    int lastZeroFraction = -1; // among the fraction slots
    bool percent = false;
    bool grouping = false;
    // How many times the value is divided by a thousand.
    int scaling = 0;
};

FormatNumberPlan formatNumberPlan(QStringView section)
{
    FormatNumberPlan plan;
    plan.section = section.toString();
    plan.tokens = formatNumberTokens(section);
    const std::vector<FormatNumberToken>& tokens = plan.tokens;
    plan.pointAt = tokens.size();
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormatNumberToken& t = tokens[i];
        if (t.kind == FormatNumberKind::Point)
            plan.pointAt = i;
        else if (t.kind == FormatNumberKind::Percent)
            plan.percent = true;
        else if (formatNumberIsDigit(t) && i < plan.pointAt) {
            // The first "0" from the left fixes how many whole digits are forced: in "#,##0" it is
            // slot 3 of 4, so one digit is.
            if (t.kind == FormatNumberKind::Zero && plan.firstZeroSlot < 0)
                plan.firstZeroSlot = plan.wholeSlots;
            ++plan.wholeSlots;
        } else if (formatNumberIsDigit(t)) {
            if (t.kind == FormatNumberKind::Zero)
                plan.lastZeroFraction = plan.fractionSlots;
            ++plan.fractionSlots;
        }
    }
    // A comma with a whole-part placeholder on each side asks for thousands groups; commas
    // right after the last one divide by a thousand each ("#,##0," shows thousands).
    int slotsSeen = 0;
    // A second pass, because it compares with the final number of whole slots. In "#,##0," the
    // first comma has seen 1 slot of 4 and asks for groups; the last has seen all 4 and follows a
    // digit, so it scales by a thousand. A comma after the last slot but behind a literal does
    // neither.
    for (std::size_t i = 0; i < plan.pointAt && i < tokens.size(); ++i) {
        if (formatNumberIsDigit(tokens[i])) {
            ++slotsSeen;
            plan.scaling = 0;
        } else if (tokens[i].kind == FormatNumberKind::Comma && slotsSeen > 0) {
            if (slotsSeen < plan.wholeSlots)
                plan.grouping = true;
            else if (formatNumberIsDigit(tokens[i - 1]) || tokens[i - 1].kind == FormatNumberKind::Comma)
                ++plan.scaling;
        }
    }
    return plan;
}

// The plan of the last section used: the listings format amount after amount with the same one.
const FormatNumberPlan& formatNumberPlanOf(QStringView section)
{
    // The reference returned holds until this thread asks for another section, so it must not be
    // kept across such a call.
    thread_local FormatNumberPlan last;
    thread_local bool known = false;
    if (!known || last.section != section) {
        // Reading a scientific format throws; known then stays false and the next call builds its
        // plan afresh.
        known = false;
        last = formatNumberPlan(section);
        known = true;
    }
    return last;
}

// One section applied to a magnitude (the sign is the caller's business).
QString formatNumberSection(double magnitude, QStringView section)
{
    const FormatNumberPlan& plan = formatNumberPlanOf(section);
    const std::vector<FormatNumberToken>& tokens = plan.tokens;
    const std::size_t pointAt = plan.pointAt;
    const int wholeSlots = plan.wholeSlots;
    const int fractionSlots = plan.fractionSlots;
    const int firstZeroSlot = plan.firstZeroSlot;
    const int lastZeroFraction = plan.lastZeroFraction;
    const bool percent = plan.percent;
    const bool grouping = plan.grouping;
    const int scaling = plan.scaling;

    decimal::Digits number = decimal::FromDouble(magnitude);
    // Percent and scaling move the decimal exponent rather than multiply the double, which adds no
    // binary error. This must come before the rounding, which works on the digits shown: 1234567
    // under "#,##0," becomes 1234.567, then "1 235".
    if (!number.isZero())
        number.exponent += (percent ? 2 : 0) - 3 * scaling;
    decimal::RoundTo(number, fractionSlots, false);
    std::string whole = decimal::IntegerDigits(number);
    // Slots from the first "0" to the right must all be filled: "0##" forces three digits, so 5
    // gives "005".
    const int forced = firstZeroSlot < 0 ? 0 : wholeSlots - firstZeroSlot;
    if (static_cast<int>(whole.size()) < forced)
        whole.insert(0, static_cast<std::size_t>(forced) - whole.size(), '0');
    const std::string fraction = decimal::FractionDigits(number, fractionSlots);
    const std::size_t significant = fraction.find_last_not_of('0');
    // Position of the last fraction digit that is not zero, or -1; "#" slots beyond it may stay
    // empty.
    const int lastNonZero = significant == std::string::npos ? -1 : static_cast<int>(significant);

    QString out;
    const int length = static_cast<int>(whole.size());
    // The blank depends on the digit's place in the number, not on its slot, so digits beyond the
    // slots are grouped too. An empty or negative range prints nothing.
    auto putWhole = [&](int from, int to) { // digits [from, to) of the whole part
        for (int d = from; d < to; ++d) {
            out += QChar(whole[static_cast<std::size_t>(d)]);
            const int fromRight = length - 1 - d;
            if (grouping && fromRight > 0 && fromRight % 3 == 0)
                out += u' ';
        }
    };
    int wholeSlot = 0;
    int fractionSlot = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const FormatNumberToken& t = tokens[i];
        switch (t.kind) {
        case FormatNumberKind::Zero:
        case FormatNumberKind::Hash:
            if (i < pointAt) {
                // Slots take digits from the right; the leftmost takes all the extra digits.
                const int fromRight = wholeSlots - 1 - wholeSlot;
                // With 12345 under "## ##", the first of the four slots has 3 to its right and
                // takes digits 0 to 1, "12"; the others take one each, giving "123 45". When the
                // number is shorter than the slots, the end of the range is zero or less and the
                // slot stays empty.
                if (wholeSlot == 0)
                    putWhole(0, length - fromRight);
                else if (fromRight < length)
                    putWhole(length - 1 - fromRight, length - fromRight);
                ++wholeSlot;
            } else {
                // A "#" prints its digit if a nonzero digit stands there or further right, or if a
                // "0" slot follows: 1.5 under "0.0##" is "1,5", but 1 under "0.#0" is "1,00" since
                // the gap has to be filled.
                if (t.kind == FormatNumberKind::Zero || fractionSlot <= lastNonZero || fractionSlot < lastZeroFraction)
                    out += QChar(fraction[static_cast<std::size_t>(fractionSlot)]);
                ++fractionSlot;
            }
            break;
        case FormatNumberKind::Point:
            if (wholeSlots == 0) // ".00": the whole part still shows
                putWhole(0, length);
            out += u',';
            break;
        // Prints nothing in its place; grouping and scaling already carry its effect.
        case FormatNumberKind::Comma: break;
        case FormatNumberKind::Percent: out += u'%'; break;
        case FormatNumberKind::Literal: out += t.text; break;
        }
    }
    return out;
}

} // namespace

// Picks the section from the sign of the value before rounding, so 0.001 under "0.00" with a zero
// section still uses the first. The list must not be empty; Sections sees to that. The fourth
// section is not read here, as Format deals with Null itself.
QString FormatNumber(double value, const QStringList& sections)
{
    if (value < 0) {
        // A negative section gets the bare magnitude and supplies its own sign: -5 under "0;(0)"
        // gives "(5)". When it is empty, the first section serves after a "-".
        if (sections.size() >= 2 && !sections.at(1).isEmpty())
            return formatNumberSection(-value, sections.at(1));
        return u'-' + formatNumberSection(-value, sections.at(0));
    }
    if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty())
        return formatNumberSection(0, sections.at(2));
    return formatNumberSection(value, sections.at(0));
}

} // namespace platform::formatting
