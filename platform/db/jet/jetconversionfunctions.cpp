// Jet's conversion functions, through the VB runtime (French workstation: "1,5" is a number,
// "31/12/2020" a date), and Nz, Jet's own: the value, or the default (a zero-length text
// without one) when the value is Null.
#include "platform/db/jet/jetfunctioncatalog.h"
#include "platform/db/jet/jetvalues.h"

#include "platform/vb/variant/conversions.h"

namespace platform::db {

namespace {

using JetConversionArgs = std::vector<Variant>;

Variant jetConversionCStr(const JetConversionArgs& a) { return CStr(a[0]); }
Variant jetConversionCLng(const JetConversionArgs& a) { return CLng(a[0]); }
Variant jetConversionCInt(const JetConversionArgs& a)
{
    return Variant::Integer(static_cast<std::int16_t>(CInt(a[0])));
}
Variant jetConversionCDbl(const JetConversionArgs& a) { return CDbl(a[0]); }
Variant jetConversionCCur(const JetConversionArgs& a) { return CCur(a[0]); }
Variant jetConversionCDate(const JetConversionArgs& a) { return CDate(a[0]); }
Variant jetConversionCBool(const JetConversionArgs& a) { return CBool(a[0]); }
Variant jetConversionVal(const JetConversionArgs& a) { return Val(CStr(a[0])); }

Variant jetConversionNz(const JetConversionArgs& a)
{
    if (!a[0].isNull())
        return a[0];
    return a.size() > 1 ? a[1] : Variant();
}

constexpr JetFunction kJetConversionFunctions[] = {
    {"CSTR", 1, 1, JetExprKind::Text, JetNullIn<jetConversionCStr>},
    {"CLNG", 1, 1, JetExprKind::Number, JetNullIn<jetConversionCLng>},
    {"CINT", 1, 1, JetExprKind::Number, JetNullIn<jetConversionCInt>},
    {"CDBL", 1, 1, JetExprKind::Number, JetNullIn<jetConversionCDbl>},
    {"CCUR", 1, 1, JetExprKind::Number, JetNullIn<jetConversionCCur>},
    {"CDATE", 1, 1, JetExprKind::Date, JetNullIn<jetConversionCDate>},
    {"CBOOL", 1, 1, JetExprKind::Number, JetNullIn<jetConversionCBool>},
    {"VAL", 1, 1, JetExprKind::Number, JetNullIn<jetConversionVal>},
    {"NZ", 1, 2, JetExprKind::Unknown, JetAnyIn<jetConversionNz>},
};

} // namespace

std::span<const JetFunction> JetConversionFunctions()
{
    return kJetConversionFunctions;
}

} // namespace platform::db
