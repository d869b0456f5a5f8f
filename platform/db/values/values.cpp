/*
 * Moves values between Variants and SQLite statements in both directions. On the way out,
 * CoerceToField first gives a value its field's type, then BindValue attaches it to a parameter;
 * on the way in, ReadColumn takes a raw view of a column and ReadValue makes a Variant of it,
 * while BindRaw passes such a view to another statement unchanged. Dates travel as text through a
 * formatter and a parser that do their own calendar arithmetic. Much of the binding leaves SQLite
 * with a pointer and no copy, so the lifetime of buffers matters throughout.
 */
#include "platform/db/values/values.h"

#include "platform/db/values/daoerrors.h"
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace platform::db {

namespace {

// Day 0 of VB (1899-12-30) counted from 1970-01-01.
constexpr qint64 kValuesDayZeroFromEpoch = -25569;

// Days from 1970-01-01 to a proleptic Gregorian date and back (H. Hinnant's algorithms).
qint64 valuesDaysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // Years are counted from March, which puts the leap day at the end: January and February
    // belong to the year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Division in C++ rounds toward zero, so negative years are shifted first to round down.
    // Otherwise yoe, which is unsigned, would wrap instead of staying within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: April
    // gives 155 / 5 = 31.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + qint64(doe) - 719468;
}

void valuesCivilFromDays(qint64 z, qint64* y, unsigned* m, unsigned* d)
{
    // Moves the origin to 0000-03-01, the start of a 400-year era of 146097 days, and then undoes
    // the steps of valuesDaysFromCivil.
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes the leap days out before dividing by 365, otherwise the last days of a long cycle
    // would fall into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    *d = doy - (153 * mp + 2) / 5 + 1;
    *m = mp < 10 ? mp + 3 : mp - 9;
    *y = qint64(yoe) + era * 400 + (*m <= 2);
}

bool valuesLeapYear(qint64 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

unsigned valuesDaysInMonth(qint64 y, unsigned m)
{
    // The month must be 1 to 12, as it indexes the table unchecked. February has 28 days in 1900
    // and 29 in 2000.
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && valuesLeapYear(y) ? 29 : kDays[m - 1];
}

void valuesPutDigits(char* out, unsigned value, int digits)
{
    // Fills from the right, so short values get leading zeros: 7 in two digits is "07". No
    // terminator is written, and digits beyond the width are dropped.
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

// Digits at text[0..count), or -1.
int valuesReadDigits(const char* text, int count)
{
    int value = 0;
    // Reads exactly count characters without knowing where the text ends, so the caller checks the
    // length first.
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool valuesLooksLikeStoredDate(const char* text, int size)
{
    // The size is tested first, which keeps the two index reads inside the text.
    return (size == 10 || size == 19) && text[4] == '-' && text[7] == '-';
}

[[noreturn]] void valuesRaiseConversion(const Error& error)
{
    if (error.number() == err::Overflow)
        RaiseJet(jeterr::NumericOverflow);
    RaiseJet(jeterr::ConversionError);
}

VbType valuesKindOf(DaoType type)
{
    // Types that are not numbers or dates give Empty, meaning that no direct match is looked for.
    switch (type) {
    case DaoType::Boolean:
        return VbType::Boolean;
    case DaoType::Byte:
        return VbType::Byte;
    case DaoType::Integer:
        return VbType::Integer;
    case DaoType::Long:
        return VbType::Long;
    case DaoType::Currency:
        return VbType::Currency;
    case DaoType::Single:
        return VbType::Single;
    case DaoType::Double:
        return VbType::Double;
    case DaoType::Date:
        return VbType::Date;
    default:
        return VbType::Empty;
    }
}

Variant valuesCoerceNumber(const Variant& value, DaoType type)
{
    // A value already of the field's type skips the conversion. The others go through the VB
    // functions, which throw when a text is no number or a number does not fit.
    if (value.type() == valuesKindOf(type))
        return value;
    switch (type) {
    case DaoType::Boolean:
        return Variant(CBool(value));
    case DaoType::Byte:
        return Variant::Byte(std::uint8_t(CByte(value)));
    case DaoType::Integer:
        return Variant::Integer(std::int16_t(CInt(value)));
    case DaoType::Long:
        return Variant::Long(CLng(value));
    case DaoType::Currency:
        return CCur(value);
    case DaoType::Single:
        return Variant::Single(CSng(value));
    case DaoType::Double:
        return Variant::Double(CDbl(value));
    case DaoType::Date:
        return CDate(value);
    default:
        return value;
    }
}

// Counted in UTF-16 units. It bounds the stack buffer in BindValue, at 256 * 3 = 768 bytes.
constexpr qsizetype kValuesLongestUtf8 = 256;

// The text in UTF-8, the engine's own encoding, written at out (room for three bytes a character):
// its length, or -1 for a text longer than kValuesLongestUtf8 or holding a surrogate, which
// SQLite's own conversion from UTF-16 treats in its own way.
int valuesUtf8(QStringView text, char* out)
{
    // Tested before anything is written, since the caller's buffer has no room for more.
    if (text.size() > kValuesLongestUtf8)
        return -1;
    char* const start = out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // One, two or three bytes by size of the code: é (E9) becomes C3 A9 and € (20AC) becomes
        // E2 82 AC.
        if (u < 0x80) {
            *out++ = char(u);
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // Bytes already written are abandoned; the caller sees -1 and binds the UTF-16 text
            // instead.
            return -1;
        } else {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        }
    }
    return int(out - start);
}

void valuesBindUtf16(sqlite3_stmt* statement, int index, const QString& text)
{
    // The length is in bytes, two per unit. SQLITE_STATIC means SQLite keeps the pointer, so the
    // string must not change or go away before the step.
    sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_STATIC);
}

} // namespace

RawValue ReadColumn(sqlite3_stmt* statement, int column)
{
    RawValue raw;
    // The kind is asked before any value is fetched, because SQLite leaves it undefined after a
    // conversion.
    raw.kind = sqlite3_column_type(statement, column);
    switch (raw.kind) {
    case SQLITE_INTEGER:
        raw.integer = sqlite3_column_int64(statement, column);
        break;
    case SQLITE_FLOAT:
        raw.real = sqlite3_column_double(statement, column);
        break;
    case SQLITE_TEXT:
        raw.bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // Asked after sqlite3_column_text, so that it counts the bytes of the UTF-8 form just
        // returned.
        raw.size = sqlite3_column_bytes(statement, column);
        break;
    case SQLITE_BLOB:
        raw.bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        raw.size = sqlite3_column_bytes(statement, column);
        break;
    default:
        break;
    }
    return raw;
}

int FormatStorageDate(double serial, char* out)
{
    // The whole part is the day and the fraction is the time, counted forward even before day 0:
    // -1.25 is 1899-12-29 at 06:00, not 18:00 of the day before.
    const double whole = std::trunc(serial);
    const double fraction = std::fabs(serial - whole);
    const qint64 msecs = std::llround(fraction * 86400000.0) % 86400000;
    qint64 year = 0;
    unsigned month = 0;
    unsigned day = 0;
    valuesCivilFromDays(qint64(whole) + kValuesDayZeroFromEpoch, &year, &month, &day);
    // The fast path below writes exactly four year digits, so other years are left to Qt. The copy
    // is limited to the 19 characters that out is promised to hold.
    if (year < 1000 || year > 9999) {
        const QByteArray text = DateToStorage(serial).toUtf8();
        const int size = int(std::min<qsizetype>(text.size(), 19));
        memcpy(out, text.constData(), size_t(size));
        return size;
    }
    valuesPutDigits(out, unsigned(year), 4);
    out[4] = '-';
    valuesPutDigits(out + 5, month, 2);
    out[7] = '-';
    valuesPutDigits(out + 8, day, 2);
    // Midnight leaves only the day, the short form that storage.h prescribes. Comparisons on text
    // rely on one value having one spelling.
    if (msecs == 0)
        return 10;
    // Milliseconds are cut here, not rounded, as the stored text stops at seconds.
    const unsigned seconds = unsigned(msecs / 1000);
    out[10] = ' ';
    valuesPutDigits(out + 11, seconds / 3600, 2);
    out[13] = ':';
    valuesPutDigits(out + 14, seconds / 60 % 60, 2);
    out[16] = ':';
    valuesPutDigits(out + 17, seconds % 60, 2);
    return 19;
}

bool ParseStorageDate(const char* text, int size, double* serial)
{
    if (!valuesLooksLikeStoredDate(text, size))
        return false;
    const int year = valuesReadDigits(text, 4);
    const int month = valuesReadDigits(text + 5, 2);
    const int day = valuesReadDigits(text + 8, 2);
    // An unreadable number is -1 and fails the lower bounds. The month is checked before the day,
    // since valuesDaysInMonth needs a valid one.
    if (year < 1 || month < 1 || month > 12 || day < 1 || unsigned(day) > valuesDaysInMonth(year, unsigned(month)))
        return false;
    // Changes from days since 1970 to days since 1899-12-30: "1970-01-01" gives 0 + 25569 = 25569.
    const double days = double(valuesDaysFromCivil(year, unsigned(month), unsigned(day)) - kValuesDayZeroFromEpoch);
    if (size == 10) {
        *serial = days;
        return true;
    }
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    const int hours = valuesReadDigits(text + 11, 2);
    const int minutes = valuesReadDigits(text + 14, 2);
    const int seconds = valuesReadDigits(text + 17, 2);
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59)
        return false;
    // Before day 0 the time is subtracted, to mirror FormatStorageDate: "1899-12-29 06:00:00"
    // gives -1 - 0.25 = -1.25.
    const double fraction = double((hours * 3600 + minutes * 60 + seconds) * 1000) / 86400000.0;
    *serial = days < 0 ? days - fraction : days + fraction;
    return true;
}

Variant ReadValue(const RawValue& value, DaoType type, bool typed)
{
    switch (value.kind) {
    case SQLITE_NULL:
        return Variant::Null();
    case SQLITE_BLOB:
        return Variant::Bytes(QByteArray(value.bytes, value.size));
    case SQLITE_TEXT: {
        double serial = 0;
        // A text column never turns into a date, even when its content looks like one; only Date
        // fields and untyped columns try.
        if ((type == DaoType::Date || !typed) && ParseStorageDate(value.bytes, value.size, &serial))
            return Variant::Date(serial);
        QString text = QString::fromUtf8(value.bytes, value.size);
        if (!typed || type == DaoType::Text || type == DaoType::Memo || type == DaoType::Date)
            return Variant(text);
        // A text that does not convert to the field's type is returned as it stands, so one odd
        // value does not stop the reading of a record.
        try {
            return valuesCoerceNumber(Variant(text), type);
        } catch (const Error&) {
            return Variant(text);
        }
    }
    default:
        break;
    }
    const bool isInteger = value.kind == SQLITE_INTEGER;
    const double number = isInteger ? double(value.integer) : value.real;
    if (!typed) {
        // Long holds 32 bits, so an untyped 2147483647 reads as Long and 2147483648 as Double.
        if (isInteger && value.integer >= INT32_MIN && value.integer <= INT32_MAX)
            return Variant::Long(std::int32_t(value.integer));
        return Variant::Double(number);
    }
    // SQLite may hold an integer field's value as REAL, and then it is rounded to the nearest,
    // halves away from zero. A number in a Date field is taken as the serial itself.
    switch (type) {
    case DaoType::Boolean:
        return Variant(number != 0);
    case DaoType::Byte:
        return Variant::Byte(std::uint8_t(isInteger ? value.integer : std::llround(number)));
    case DaoType::Integer:
        return Variant::Integer(std::int16_t(isInteger ? value.integer : std::llround(number)));
    case DaoType::Long:
        return Variant::Long(std::int32_t(isInteger ? value.integer : std::llround(number)));
    case DaoType::Currency:
        return Variant::Currency(number);
    case DaoType::Single:
        return Variant::Single(float(number));
    case DaoType::Date:
        return Variant::Date(number);
    case DaoType::Text:
    case DaoType::Memo:
        return Variant(CStr(Variant::Double(number)));
    default:
        return Variant::Double(number);
    }
}

void BindValue(sqlite3_stmt* statement, int index, const Variant& value)
{
    switch (value.type()) {
    case VbType::Empty:
    case VbType::Null:
        sqlite3_bind_null(statement, index);
        return;
    case VbType::String: {
        // Bound in UTF-16 a text is converted into a new allocation; from the stack it is copied.
        char utf8[kValuesLongestUtf8 * 3];
        // The buffer ends with this block, hence SQLITE_TRANSIENT, which makes SQLite copy it. The
        // UTF-16 fallback does not copy and depends on the Variant.
        const int size = valuesUtf8(value.text(), utf8);
        if (size >= 0)
            sqlite3_bind_text(statement, index, utf8, size, SQLITE_TRANSIENT);
        else
            valuesBindUtf16(statement, index, value.text());
        return;
    }
    case VbType::ByteArray:
        sqlite3_bind_blob(statement, index, value.bytes().constData(), int(value.bytes().size()), SQLITE_STATIC);
        return;
    case VbType::Date: {
        // Room for the longest form, 19 characters. The length is passed along, so no terminator
        // is needed.
        char text[20];
        const int size = FormatStorageDate(value.dateSerial(), text);
        sqlite3_bind_text(statement, index, text, size, SQLITE_TRANSIENT);
        return;
    }
    case VbType::Boolean:
    case VbType::Byte:
    case VbType::Integer:
    case VbType::Long:
        sqlite3_bind_int64(statement, index, qint64(value.number()));
        return;
    default:
        sqlite3_bind_double(statement, index, value.number());
        return;
    }
}

void BindValue(sqlite3_stmt* statement, int index, const Variant& value, QByteArray& kept)
{
    // Only texts use kept; for other types it is left as it was.
    if (value.type() != VbType::String) {
        BindValue(statement, index, value);
        return;
    }
    // Written where the caller keeps it, the text is bound without SQLite allocating a copy.
    kept.resize(std::min(value.text().size(), kValuesLongestUtf8) * 3);
    // Two texts of one statement need separate buffers, as refilling kept would alter what the
    // first parameter points to. When the size is -1 the binding points into the Variant, which
    // must then outlive the step too.
    const int size = valuesUtf8(value.text(), kept.data());
    if (size >= 0)
        sqlite3_bind_text(statement, index, kept.constData(), size, SQLITE_STATIC);
    else
        valuesBindUtf16(statement, index, value.text());
}

// The bytes usually belong to the row of another statement, so this one must be stepped before
// that one moves on.
void BindRaw(sqlite3_stmt* statement, int index, const RawValue& value)
{
    switch (value.kind) {
    case SQLITE_INTEGER:
        sqlite3_bind_int64(statement, index, value.integer);
        break;
    case SQLITE_FLOAT:
        sqlite3_bind_double(statement, index, value.real);
        break;
    case SQLITE_TEXT:
        sqlite3_bind_text(statement, index, value.bytes, value.size, SQLITE_STATIC);
        break;
    case SQLITE_BLOB:
        sqlite3_bind_blob(statement, index, value.bytes, value.size, SQLITE_STATIC);
        break;
    default:
        sqlite3_bind_null(statement, index);
        break;
    }
}

Variant CoerceToField(const Variant& value, DaoType type)
{
    // Handled before the type is looked at, so Null is accepted for every type here.
    if (value.isEmpty() || value.isNull())
        return Variant::Null();
    try {
        switch (type) {
        case DaoType::Text:
        case DaoType::Memo:
            // Kept at any length, as the field's size is not known here.
            if (value.isString())
                return value;
            if (value.isBytes())
                RaiseJet(jeterr::ConversionError);
            return Variant(CStr(value));
        case DaoType::Binary:
        case DaoType::LongBinary:
            if (value.isBytes())
                return value;
            // A text assigned to a binary field is stored as its UTF-8 bytes.
            if (value.isString())
                return Variant::Bytes(value.text().toUtf8());
            RaiseJet(jeterr::ConversionError);
        default:
            if (value.isBytes())
                RaiseJet(jeterr::ConversionError);
            return valuesCoerceNumber(value, type);
        }
    } catch (const Error& error) {
        // Numbers from 3000 up are already Jet's, like the 3421 raised above, and pass unchanged.
        // Lower ones come from the VB conversions and are translated, an overflow to 3349 and the
        // others to 3421.
        if (error.number() >= jeterr::EngineFailure)
            throw;
        valuesRaiseConversion(error);
    }
}

} // namespace platform::db
