// VB's comparison and logical operators on Variants, with Null's three-valued logic.
#include "platform/vb/conversions.h"
#include "platform/vb/error.h"
#include "platform/vb/vbkinds.h"

namespace platform {

namespace {

Variant comparisonResult(const Variant& a, const Variant& b, int compare, bool (*test)(int))
{
    const std::optional<int> order = VbCompare(a, b, compare);
    if (!order)
        return Variant::Null();
    return Variant(test(*order));
}

// The operand of a bitwise operator as a Long (halves to even, as CLng).
long long comparisonBits(const Variant& value)
{
    return value.isEmpty() ? 0 : CLng(value);
}

// The kind of a bitwise result: Boolean for two Booleans, else Integer or Long.
Variant comparisonBitsResult(long long bits, const Variant& a, const Variant& b)
{
    if (a.isBoolean() && b.isBoolean())
        return Variant(bits != 0);
    const int rank = std::max(vbkinds::Rank(a), vbkinds::Rank(b));
    const VbType kind = rank == vbkinds::kByte ? VbType::Byte
                                               : (rank == vbkinds::kInteger ? VbType::Integer : VbType::Long);
    return vbkinds::Whole(static_cast<double>(bits), kind);
}

} // namespace

std::optional<int> VbCompare(const Variant& a, const Variant& b, int compare)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    const bool textA = a.isString() || (a.isEmpty() && b.isString());
    const bool textB = b.isString() || (b.isEmpty() && a.isString());
    if (textA && textB)
        return StrComp(a.text(), b.text(), compare);
    if (textA)
        return 1; // a number is below any text
    if (textB)
        return -1;
    if (a.type() == VbType::Currency && b.type() == VbType::Currency)
        return (a.currencyScaled() > b.currencyScaled()) - (a.currencyScaled() < b.currencyScaled());
    const double x = CDbl(a);
    const double y = CDbl(b);
    return (x > y) - (x < y);
}

Variant VbEq(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c == 0; });
}

Variant VbNe(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c != 0; });
}

Variant VbLt(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c < 0; });
}

Variant VbLe(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c <= 0; });
}

Variant VbGt(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c > 0; });
}

Variant VbGe(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c >= 0; });
}

Variant VbAnd(const Variant& a, const Variant& b)
{
    if (a.isNull() && b.isNull())
        return Variant::Null();
    if (a.isNull() || b.isNull()) {
        // Only a known operand with no bit set decides: Null And False is False.
        const Variant& known = a.isNull() ? b : a;
        return comparisonBits(known) == 0 ? comparisonBitsResult(0, known, known) : Variant::Null();
    }
    return comparisonBitsResult(comparisonBits(a) & comparisonBits(b), a, b);
}

Variant VbOr(const Variant& a, const Variant& b)
{
    if (a.isNull() && b.isNull())
        return Variant::Null();
    if (a.isNull() || b.isNull()) {
        // Only a known operand with every bit set decides: Null Or True is True.
        const Variant& known = a.isNull() ? b : a;
        return comparisonBits(known) == -1 ? comparisonBitsResult(-1, known, known) : Variant::Null();
    }
    return comparisonBitsResult(comparisonBits(a) | comparisonBits(b), a, b);
}

Variant VbNot(const Variant& a)
{
    if (a.isNull())
        return Variant::Null();
    return comparisonBitsResult(~comparisonBits(a), a, a);
}

bool VbTrue(const Variant& condition)
{
    return !condition.isNull() && CBool(condition);
}

} // namespace platform
