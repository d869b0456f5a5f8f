// Format: named formats, sections, and the choice between number, date and text formatting.
#include "platform/vb/format/format.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dateparts.h"
#include "platform/vb/dates/dates.h"
#include "platform/vb/variant/decimal.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/format/formatting.h"
#include "platform/vb/variant/numberparse.h"

namespace platform {

namespace formatting {

// Cuts at each ";" outside quotes and not escaped. Quotes and backslashes stay in the pieces,
// since the number, text and literal readers interpret them again. The list has at least one
// element, which FormatNumber relies on, and empty sections are kept in place: "0;;x" gives "0",
// "" and "x".
QStringList Sections(const QString& format)
{
    QStringList sections;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'\\' && i + 1 < format.size()) {
            // The escaped character is copied with its backslash and skipped here, so \; does not
            // split and \" does not open a quotation.
            current += c;
            current += format.at(++i);
            continue;
        } else if (!quoted && c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current += c;
    }
    sections.append(current);
    return sections;
}

// Notes which families of placeholders the whole format holds, across its sections. The flags are
// not exclusive: "0 h" sets both number and date, and the callers settle which one wins.
Kinds KindsOf(QStringView format)
{
    Kinds kinds;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const char16_t c = format[i].toLower().unicode();
        if (c == u'"') {
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            kinds.number = true;
        } else if (QStringView(u"dmyhnswqct").contains(QChar(c))) {
            kinds.date = true;
        } else if (c == u'@' || c == u'&') {
            kinds.text = true;
        } else if (c == u'<' || c == u'>' || c == u'!') {
            kinds.textCase = true;
        }
    }
    return kinds;
}

// The text of the Null section: there is no value to place, so "0" and "#" vanish while quoted or
// escaped ones stay.
QString LiteralText(QStringView section)
{
    QString text;
    bool quoted = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            text += c;
        else if (c == u'\\') {
            if (i + 1 < section.size())
                text += section[++i];
        } else if (c != u'0' && c != u'#')
            text += c;
    }
    return text;
}

} // namespace formatting

namespace {

enum class FormatNamed { None, Number, Date };

struct FormatNamedEntry {
    const char16_t* name;
    FormatNamed kind;
    const char16_t* format; // the custom format it stands for (nullptr: handled apart)
};

// The named formats, as the French workstation spells them out.
const FormatNamedEntry kFormatNamed[] = {
    {u"general number", FormatNamed::Number, nullptr},
    {u"currency", FormatNamed::Number, u"#,##0.00 €;-#,##0.00 €"},
    {u"fixed", FormatNamed::Number, u"0.00"},
    {u"standard", FormatNamed::Number, u"#,##0.00"},
    {u"percent", FormatNamed::Number, u"0.00%"},
    {u"general date", FormatNamed::Date, nullptr},
    {u"long date", FormatNamed::Date, u"dddd d mmmm yyyy"},
    {u"medium date", FormatNamed::Date, u"dd-mmm-yy"},
    {u"short date", FormatNamed::Date, u"dd/mm/yyyy"},
    {u"long time", FormatNamed::Date, u"hh:nn:ss"},
    {u"short time", FormatNamed::Date, u"hh:nn"},
};

// The whole text must match a name, in any case. The pointer goes into a constant table, so a kept
// plan may hold it.
const FormatNamedEntry* formatFindNamed(const QString& format)
{
    for (const FormatNamedEntry& entry : kFormatNamed) {
        if (format.compare(QStringView(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

// The range is checked before the serial is split into a calendar date; a serial outside it raises
// an overflow.
QString formatDate(double serial, const QString& format)
{
    if (!dateparts::IsValidSerial(serial))
        RaiseVb(err::Overflow);
    return formatting::FormatDate(serial, format);
}

// A number value (Booleans, dates as serials, Empty as 0) through a number or date format.
QString formatNumberOrDate(const Variant& value, const QString& format, const QStringList& sections,
                           const formatting::Kinds& kinds)
{
    double number = value.isEmpty() ? 0.0 : CDbl(value);
    // Widening a Single brings up binary digits: 0.1 becomes 0.10000000149..., which 7 digits turn
    // back into 0.1.
    if (value.type() == VbType::Single) // a Single shows its 7 digits, not its binary tail
        number = decimal::ToDouble(decimal::FromDouble(number, 7));
    // When the format holds both families, the value decides: with "0 h", a date is formatted as a
    // date and 5 as a number. With date letters alone a plain number is read as a serial; with
    // digits alone a date prints its serial.
    const bool asDate = kinds.date && (!kinds.number || value.isDate());
    if (asDate)
        return formatDate(value.isDate() ? value.dateSerial() : number, format);
    return formatting::FormatNumber(number, sections);
}

// What Format reads from a format text, kept for the last one: the listings format amount after
// amount with the same text.
struct FormatPlan {
    QString format;
    QStringList sections;
    const FormatNamedEntry* named = nullptr;
    formatting::Kinds kinds;
};

// One plan per thread, so no lock is needed. It is returned by copy: a later call with another
// format replaces the kept plan without touching the caller's.
FormatPlan formatPlanOf(const QString& format)
{
    thread_local FormatPlan last;
    thread_local bool known = false;
    if (!known || last.format != format) {
        last = {format, formatting::Sections(format), formatFindNamed(format), formatting::KindsOf(format)};
        known = true;
    }
    return last;
}

// A text that reads as neither the number nor the date asked for comes back as it is. Empty counts
// as 0, so "Short Date" gives 30/12/1899.
QString formatNamed(const Variant& value, const FormatNamedEntry& named)
{
    if (named.kind == FormatNamed::Number) {
        if (value.isString() && !ParseLocaleNumber(value.text()))
            return value.text();
        const double number = value.isEmpty() ? 0.0 : CDbl(value);
        if (!named.format)
            return CStr(Variant(number));
        // The spelled-out format may itself have sections: Currency's second one carries its own
        // minus, so -1234.5 gives "-1 234,50 €".
        return formatting::FormatNumber(number, formatting::Sections(QString::fromUtf16(named.format)));
    }
    if (value.isString() && !IsDate(value))
        return value.text();
    const double serial = value.isEmpty() ? 0.0 : CDate(value).dateSerial();
    if (!named.format)
        return formatting::GeneralDate(serial);
    return formatDate(serial, QString::fromUtf16(named.format));
}

} // namespace

QString Format(const Variant& value, const QString& format)
{
    if (format.isEmpty()) {
        if (value.isNull())
            return QString();
        return value.isDate() ? formatting::GeneralDate(value.dateSerial()) : CStr(value);
    }
    const FormatPlan plan = formatPlanOf(format);
    const QStringList& sections = plan.sections;
    // Null is settled before the named formats, whose names hold no ";" and so give "".
    if (value.isNull())
        return sections.size() >= 4 ? formatting::LiteralText(sections.at(3)) : QString();
    if (plan.named != nullptr)
        return formatNamed(value, *plan.named);

    const formatting::Kinds& kinds = plan.kinds;
    // "@" and "&" win over digits and date letters, but "<", ">" and "!" make a text format only
    // when neither of those is present.
    if (kinds.text || (kinds.textCase && !kinds.number && !kinds.date))
        return formatting::FormatText(value.isEmpty() ? QString() : CStr(value), sections);
    if (!value.isString())
        return formatNumberOrDate(value, format, sections, kinds);

    const QString& text = value.text();
    // A text that is not a number goes on to the date test when the format also has date letters.
    if (kinds.number) {
        if (const auto number = ParseLocaleNumber(text))
            return formatting::FormatNumber(*number, sections);
    }
    if (kinds.date) {
        // The date reading comes first, so a text that could be both is a date. Only then is a
        // number taken as a serial: 12 is 11/01/1900.
        if (const auto serial = ParseDateText(text))
            return formatDate(*serial, format);
        if (const auto number = ParseLocaleNumber(text))
            return formatDate(*number, format);
    }
    return text;
}

} // namespace platform
