// VB's arithmetic and concatenation operators on Variants.
#include "platform/vb/variant/conversions.h"
#include "platform/vb/dates/dateparts.h"
#include "platform/vb/variant/error.h"
#include "platform/vb/variant/vbkinds.h"

#include <cfloat>
#include <cmath>

namespace platform {

namespace {

enum class OperatorsOp { Add, Sub, Mul };

long double operatorsApply(OperatorsOp op, long double x, long double y)
{
    switch (op) {
    case OperatorsOp::Add: return x + y;
    case OperatorsOp::Sub: return x - y;
    case OperatorsOp::Mul: return x * y;
    }
    return 0;
}

Variant operatorsDouble(long double result)
{
    // Tested after the cast, since a long double wider than a double could still hold a result
    // such as 1E308 * 10. NaN raises 6 too.
    if (!std::isfinite(static_cast<double>(result)))
        RaiseVb(err::Overflow);
    return Variant(static_cast<double>(result));
}

Variant operatorsCurrency(long double result)
{
    // The limit is the largest 64-bit integer counted in ten-thousandths. Written as a negated
    // "less than" so that NaN, which fails every comparison, also raises 6.
    if (!(std::fabs(result) < 922337203685477.5807L))
        RaiseVb(err::Overflow);
    return Variant::CurrencyScaled(std::llround(static_cast<double>(result * 10000.0L)));
}

// A date plus or minus days; a date minus a date is a count of days.
Variant operatorsDateArith(OperatorsOp op, const Variant& a, const Variant& b)
{
    // Serials are not linear before day zero: -1.25 is 29/12/1899 at 06:00, a quarter of a day
    // after -1. So dates are converted before the sum and the result is converted back.
    const double x = a.isDate() ? dateparts::LinearOf(a.dateSerial()) : CDbl(a);
    const double y = b.isDate() ? dateparts::LinearOf(b.dateSerial()) : CDbl(b);
    const double result = static_cast<double>(operatorsApply(op, x, y));
    if (op == OperatorsOp::Sub && a.isDate() && b.isDate())
        return Variant(result);
    const double serial = dateparts::SerialOf(result);
    if (!dateparts::IsValidSerial(serial))
        RaiseVb(err::Overflow);
    return Variant::Date(serial);
}

// The order of the tests matters: Null wins over everything, then joining texts, then dates, and
// only then the numeric kinds. Multiplying a date skips the date branch and goes by rank.
Variant operatorsArith(OperatorsOp op, const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::Null();
    // Empty joins as a text only beside a real text; Empty + Empty goes on to the numeric path,
    // and so does a text beside a number.
    if (op == OperatorsOp::Add && (a.isString() || a.isEmpty()) && (b.isString() || b.isEmpty())
        && (a.isString() || b.isString()))
        return Variant(a.text() + b.text());
    if (op != OperatorsOp::Mul && (a.isDate() || b.isDate()))
        return operatorsDateArith(op, a, b);

    const int rankA = vbkinds::Rank(a);
    const int rankB = vbkinds::Rank(b);
    int rank = std::max(rankA, rankB);
    // A Single has 24 significant bits and cannot hold every Long (16777217 for one), so this pair
    // is raised to Double although neither operand is one.
    if (rank == vbkinds::kSingle && std::min(rankA, rankB) == vbkinds::kLong)
        rank = vbkinds::kDouble;
    const long double result = operatorsApply(op, CDbl(a), CDbl(b));
    switch (rank) {
    case vbkinds::kByte: return vbkinds::Whole(static_cast<double>(result), VbType::Byte);
    case vbkinds::kInteger: return vbkinds::Whole(static_cast<double>(result), VbType::Integer);
    case vbkinds::kLong: return vbkinds::Whole(static_cast<double>(result), VbType::Long);
    case vbkinds::kSingle:
        // A result too large for a Single becomes a Double instead of an error; only one beyond
        // Double raises 6.
        if (std::fabs(result) <= FLT_MAX)
            return Variant::Single(static_cast<float>(result));
        return operatorsDouble(result);
    case vbkinds::kCurrency: return operatorsCurrency(result);
    default: return operatorsDouble(result);
    }
}

// The kind of a \ or Mod result: Integer (Byte for two Bytes) or Long.
VbType operatorsWholeKind(const Variant& a, const Variant& b)
{
    // Operands are rounded to whole numbers first, so every rank other than Byte and Integer,
    // texts included, ends as Long.
    const int rank = std::max(vbkinds::Rank(a), vbkinds::Rank(b));
    if (rank == vbkinds::kByte)
        return VbType::Byte;
    return rank == vbkinds::kInteger ? VbType::Integer : VbType::Long;
}

} // namespace

Variant VbAdd(const Variant& a, const Variant& b)
{
    return operatorsArith(OperatorsOp::Add, a, b);
}

Variant VbSub(const Variant& a, const Variant& b)
{
    return operatorsArith(OperatorsOp::Sub, a, b);
}

Variant VbMul(const Variant& a, const Variant& b)
{
    return operatorsArith(OperatorsOp::Mul, a, b);
}

Variant VbDiv(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::Null();
    const double x = CDbl(a);
    const double y = CDbl(b);
    // Zero is caught before dividing: the infinity from 5/0 would otherwise be reported by
    // operatorsDouble as 6 instead of 11.
    if (y == 0)
        RaiseVb(x == 0 ? err::Overflow : err::DivisionByZero);
    return operatorsDouble(static_cast<long double>(x) / y);
}

Variant VbIntDiv(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::Null();
    const long long x = CLng(a);
    const long long y = CLng(b);
    if (y == 0)
        RaiseVb(err::DivisionByZero);
    const long long q = x / y;
    if (q > 2147483647LL)
        RaiseVb(err::Overflow);
    return vbkinds::Whole(static_cast<double>(q), operatorsWholeKind(a, b));
}

Variant VbMod(const Variant& a, const Variant& b)
{
    if (a.isNull() || b.isNull())
        return Variant::Null();
    // In 64 bits the remainder of -2147483648 by -1 is a plain 0, where int arithmetic would be
    // undefined. -7 Mod 3 is -1, and 5.5 Mod 2 is 0 because 5.5 is first rounded to 6.
    const long long x = CLng(a);
    const long long y = CLng(b);
    if (y == 0)
        RaiseVb(err::DivisionByZero);
    return vbkinds::Whole(static_cast<double>(x % y), operatorsWholeKind(a, b));
}

Variant VbConcat(const Variant& a, const Variant& b)
{
    if (a.isNull() && b.isNull())
        return Variant::Null();
    // Each side is tested before CStr, which raises 94 on Null.
    return Variant((a.isNull() ? QString() : CStr(a)) + (b.isNull() ? QString() : CStr(b)));
}

} // namespace platform
