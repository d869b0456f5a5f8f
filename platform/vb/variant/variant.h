// The VB Variant the system's routines pass around: Empty, Null, Boolean, Integer, Long,
// Single, Double, Currency, Date, String (and Byte, and the byte array of a Long Binary field).
// This class only holds a value and its kind; VB's conversion, comparison and arithmetic rules
// live in conversions.h.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace platform {

// The numbers of VB's VarType().
enum class VbType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
    Byte = 17,
    ByteArray = 8209, // vbArray + vbByte: the value of a Long Binary field
};

class Variant {
public:
    Variant() = default; // Empty
    Variant(bool value);
    Variant(int value); // Long, as the Parts' Long variables
    Variant(double value);
    Variant(const QString& value);
    Variant(const char* value); // UTF-8 text
    Variant(const QDate& value);
    Variant(const QDateTime& value);

    static Variant Null();
    static Variant Integer(std::int16_t value);
    static Variant Long(std::int32_t value);
    static Variant Single(float value);
    static Variant Double(double value);
    static Variant Byte(std::uint8_t value);
    // Currency keeps four decimals exactly: the value is held scaled by 10,000.
    static Variant Currency(double value);
    static Variant CurrencyScaled(std::int64_t scaled);
    // A Date is a day serial from 30/12/1899, the fraction being the time of day.
    static Variant Date(double serial);
    static Variant Bytes(const QByteArray& bytes);

    VbType type() const { return type_; }
    bool isEmpty() const { return type_ == VbType::Empty; }
    bool isNull() const { return type_ == VbType::Null; }
    bool isString() const { return type_ == VbType::String; }
    bool isDate() const { return type_ == VbType::Date; }
    bool isBoolean() const { return type_ == VbType::Boolean; }
    bool isBytes() const { return type_ == VbType::ByteArray; }
    // Boolean, Byte, Integer, Long, Single, Double, Currency.
    bool isNumber() const;

    // Raw access, without VB conversion: the stored value of a kind.
    bool boolValue() const { return number_ != 0; }
    // Any numeric kind, Boolean (-1/0) or Date (its serial) as a double; 0 otherwise.
    double number() const;
    std::int64_t currencyScaled() const { return currency_; }
    double dateSerial() const { return number_; }
    // The text of a String; empty for every other kind.
    const QString& text() const { return text_; }
    // The bytes of a ByteArray; empty for every other kind.
    const QByteArray& bytes() const { return bytes_; }

    // Same kind and same value (not VB's comparison rules).
    bool operator==(const Variant& other) const;

private:
    VbType type_ = VbType::Empty;
    double number_ = 0;       // numeric kinds, Boolean (-1/0) and Date serials
    std::int64_t currency_ = 0; // Currency scaled by 10,000
    QString text_;
    QByteArray bytes_;
};

// Day serials from 30/12/1899 (VB dates), with the time as the fraction of a day.
double DateSerialOf(const QDate& date);
double DateSerialOf(const QDateTime& dateTime);
QDate DateOfSerial(double serial);
QDateTime DateTimeOfSerial(double serial);

} // namespace platform
