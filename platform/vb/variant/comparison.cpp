// VB's comparison operators on Variants, with Null's three-valued logic.
#include "platform/vb/variant/conversions.h"
#include "platform/vb/variant/error.h"

namespace platform {

namespace {

// Turns the missing order of a Null operand into a Null result, so test only ever sees a real
// order.
Variant comparisonResult(const Variant& a, const Variant& b, int compare, bool (*test)(int))
{
    const std::optional<int> order = VbCompare(a, b, compare);
    if (!order)
        return Variant::Null();
    return Variant(test(*order));
}

} // namespace

std::optional<int> VbCompare(const Variant& a, const Variant& b, int compare)
{
    if (a.isNull() || b.isNull())
        return std::nullopt;
    // Empty sides with its partner: text beside a string, otherwise the number 0 through CDbl.
    const bool textA = a.isString() || (a.isEmpty() && b.isString());
    const bool textB = b.isString() || (b.isEmpty() && a.isString());
    if (textA && textB)
        return StrComp(a.text(), b.text(), compare);
    // No conversion is tried: the text "5" is above the number 10.
    if (textA)
        return 1; // a number is below any text
    if (textB)
        return -1;
    // Scaled integers compare exactly, while a double cannot tell 9007199254740993 from
    // 9007199254740992.
    if (a.type() == VbType::Currency && b.type() == VbType::Currency)
        return (a.currencyScaled() > b.currencyScaled()) - (a.currencyScaled() < b.currencyScaled());
    const double x = CDbl(a);
    const double y = CDbl(b);
    return (x > y) - (x < y);
}

Variant VbLt(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c < 0; });
}

Variant VbGt(const Variant& a, const Variant& b, int compare)
{
    return comparisonResult(a, b, compare, [](int c) { return c > 0; });
}

bool VbTrue(const Variant& condition)
{
    // Null counts as false, and must be tested first because CBool raises on it.
    return !condition.isNull() && CBool(condition);
}

} // namespace platform
