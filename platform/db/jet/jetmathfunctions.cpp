// Jet's numeric functions, through the VB runtime: Int toward minus infinity, Fix toward zero,
// Round halves to even.
#include "platform/db/jet/jetfunctioncatalog.h"
#include "platform/db/jet/jetvalues.h"

#include "platform/vb/variant/conversions.h"

namespace platform::db {

namespace {

using JetMathArgs = std::vector<Variant>;

Variant jetMathAbs(const JetMathArgs& a) { return Abs(a[0]); }
Variant jetMathInt(const JetMathArgs& a) { return Int(a[0]); }
Variant jetMathFix(const JetMathArgs& a) { return Fix(a[0]); }
Variant jetMathSgn(const JetMathArgs& a) { return Sgn(a[0]); }
Variant jetMathRound(const JetMathArgs& a) { return Round(a[0], a.size() > 1 ? CLng(a[1]) : 0); }

constexpr JetFunction kJetMathFunctions[] = {
    {"ABS", 1, 1, JetExprKind::Number, JetNullIn<jetMathAbs>},
    {"INT", 1, 1, JetExprKind::Number, JetNullIn<jetMathInt>},
    {"FIX", 1, 1, JetExprKind::Number, JetNullIn<jetMathFix>},
    {"SGN", 1, 1, JetExprKind::Number, JetNullIn<jetMathSgn>},
    {"ROUND", 1, 2, JetExprKind::Number, JetNullIn<jetMathRound>},
};

} // namespace

std::span<const JetFunction> JetMathFunctions()
{
    return kJetMathFunctions;
}

} // namespace platform::db
