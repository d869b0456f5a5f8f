// What the translator writes for Jet's operators where SQLite's differ: + and - by the
// operands' kinds at run time (numbers add, texts join, a date moves by days, a numeric text
// counts as its number), * on texts read as numbers, / always in floating point, \ and Mod on
// rounded operands, ^, & with Null as "", and LIKE with Jet's wildcards compared under Jet's
// collation. The VB runtime does the work, so SQL and code give the same results and errors.
#include "platform/db/jet/jetfunctioncatalog.h"
#include "platform/db/jet/jetvalues.h"
#include "platform/db/values/values.h"

#include "platform/vb/strings/likerows.h"
#include "platform/vb/strings/strings.h"
#include "platform/vb/variant/conversions.h"

#include <sqlite3.h>

#include <cmath>

namespace platform::db {

namespace {

using JetOperatorArgs = std::vector<Variant>;

Variant jetOperatorAdd(const JetOperatorArgs& a) { return VbAdd(a[0], a[1]); }
Variant jetOperatorSub(const JetOperatorArgs& a) { return VbSub(a[0], a[1]); }
Variant jetOperatorMul(const JetOperatorArgs& a) { return VbMul(a[0], a[1]); }
Variant jetOperatorDiv(const JetOperatorArgs& a) { return VbDiv(a[0], a[1]); }
Variant jetOperatorIntDiv(const JetOperatorArgs& a) { return VbIntDiv(a[0], a[1]); }
Variant jetOperatorMod(const JetOperatorArgs& a) { return VbMod(a[0], a[1]); }
Variant jetOperatorConcat(const JetOperatorArgs& a) { return VbConcat(a[0], a[1]); }

Variant jetOperatorPower(const JetOperatorArgs& a)
{
    const double result = std::pow(CDbl(a[0]), CDbl(a[1]));
    if (!std::isfinite(result))
        RaiseVb(err::InvalidProcedureCall);
    return result;
}

// 1 or 0, SQLite's truth, like the comparisons beside it.
Variant jetOperatorLike(const JetOperatorArgs& a)
{
    return Like(CStr(a[0]), CStr(a[1]), vbDatabaseCompare) ? 1 : 0;
}

bool jetoperatorsPlainText(sqlite3_value* value)
{
    double serial = 0;
    return sqlite3_value_type(value) == SQLITE_TEXT
           && !ParseStorageDate(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value), &serial);
}

// LIKE runs on every row of a search: two texts that are no stored date are matched from the
// engine's bytes, the pattern kept from row to row; any other value goes the Variant road,
// where a date is compared as the text it shows.
void jetOperatorLikeCall(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (!jetoperatorsPlainText(argv[0]) || !jetoperatorsPlainText(argv[1])) {
        JetNullIn<jetOperatorLike>(context, argc, argv);
        return;
    }
    thread_local QByteArray lastPatternBytes;
    thread_local QString lastPattern;
    const auto* patternBytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int patternSize = sqlite3_value_bytes(argv[1]);
    if (QByteArrayView(patternBytes, patternSize) != QByteArrayView(lastPatternBytes)) {
        lastPatternBytes = QByteArray(patternBytes, patternSize);
        lastPattern = QString::fromUtf8(lastPatternBytes);
    }
    try {
        const bool matched = LikeDatabaseUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                              sqlite3_value_bytes(argv[0]), lastPattern);
        sqlite3_result_int(context, matched ? 1 : 0);
    } catch (const Error& error) {
        JetResultError(context, error);
    }
}

constexpr JetFunction kJetOperatorFunctions[] = {
    {"ADD", 2, 2, JetExprKind::Unknown, JetNullIn<jetOperatorAdd>},
    {"SUB", 2, 2, JetExprKind::Unknown, JetNullIn<jetOperatorSub>},
    {"MUL", 2, 2, JetExprKind::Number, JetNullIn<jetOperatorMul>},
    {"DIV", 2, 2, JetExprKind::Number, JetNullIn<jetOperatorDiv>},
    {"INTDIV", 2, 2, JetExprKind::Number, JetNullIn<jetOperatorIntDiv>},
    {"MOD", 2, 2, JetExprKind::Number, JetNullIn<jetOperatorMod>},
    {"POWER", 2, 2, JetExprKind::Number, JetNullIn<jetOperatorPower>},
    {"CONCAT", 2, 2, JetExprKind::Text, JetAnyIn<jetOperatorConcat>},
    {"LIKE", 2, 2, JetExprKind::Condition, jetOperatorLikeCall},
};

} // namespace

std::span<const JetFunction> JetOperatorFunctions()
{
    return kJetOperatorFunctions;
}

} // namespace platform::db
