// Jet's text functions, through the VB runtime so SQL and code agree. InStr compares under
// Jet's collation (case and accents folded) unless told otherwise, as a query does.
#include "platform/db/jet/jetfunctioncatalog.h"
#include "platform/db/jet/jetvalues.h"

#include "platform/vb/variant/conversions.h"
#include "platform/vb/format/format.h"
#include "platform/vb/strings/strings.h"

namespace platform::db {

namespace {

using JetTextArgs = std::vector<Variant>;

// These functions index their arguments without checking the size, so the counts in
// kJetTextFunctions must cover every index they read.
Variant jetTextLeft(const JetTextArgs& a) { return Left(CStr(a[0]), CLng(a[1])); }
Variant jetTextRight(const JetTextArgs& a) { return Right(CStr(a[0]), CLng(a[1])); }
Variant jetTextLen(const JetTextArgs& a) { return Len(CStr(a[0])); }
Variant jetTextUCase(const JetTextArgs& a) { return UCase(CStr(a[0])); }
Variant jetTextLCase(const JetTextArgs& a) { return LCase(CStr(a[0])); }
Variant jetTextTrim(const JetTextArgs& a) { return Trim(CStr(a[0])); }
Variant jetTextLTrim(const JetTextArgs& a) { return LTrim(CStr(a[0])); }
Variant jetTextRTrim(const JetTextArgs& a) { return RTrim(CStr(a[0])); }
Variant jetTextSpace(const JetTextArgs& a) { return Space(CLng(a[0])); }

Variant jetTextMid(const JetTextArgs& a)
{
    const QString text = CStr(a[0]);
    // Without a length, Mid takes everything from the start position to the end of the text.
    return a.size() > 2 ? Mid(text, CLng(a[1]), CLng(a[2])) : Mid(text, CLng(a[1]));
}

// InStr([start,] text, find [, compare]).
Variant jetTextInStr(const JetTextArgs& a)
{
    // The optional start comes first, so the count of arguments decides what a[0] is.
    // InStr("abcb", "b") searches from 1 and gives 2; InStr(3, "abcb", "b") gives 4, still counted
    // from the beginning of the text. A compare mode can only be given together with a start.
    if (a.size() == 2)
        return InStr(1, CStr(a[0]), CStr(a[1]), vbDatabaseCompare);
    const int compare = a.size() > 3 ? CLng(a[3]) : vbDatabaseCompare;
    return InStr(CLng(a[0]), CStr(a[1]), CStr(a[2]), compare);
}

// Replace(text, find, replacement [, start [, count [, compare]]]).
Variant jetTextReplace(const JetTextArgs& a)
{
    const int start = a.size() > 3 ? CLng(a[3]) : 1;
    // -1 replaces every occurrence. Unlike InStr, the default comparison is binary, so case
    // matters.
    const int count = a.size() > 4 ? CLng(a[4]) : -1;
    const int compare = a.size() > 5 ? CLng(a[5]) : vbBinaryCompare;
    return Replace(CStr(a[0]), CStr(a[1]), CStr(a[2]), start, count, compare);
}

// Format(Null) is "" rather than Null, so Null is passed in.
Variant jetTextFormat(const JetTextArgs& a)
{
    // A Null format counts as none given.
    return Format(a[0], a.size() > 1 && !a[1].isNull() ? CStr(a[1]) : QString());
}

// Each row gives the name, the least and greatest number of arguments, the kind of the result and
// the SQLite callback. JetNullIn also applies to optional arguments: a Null count makes Replace
// give Null. The function in a JetAnyIn row must handle Null itself.
constexpr JetFunction kJetTextFunctions[] = {
    {"LEFT", 2, 2, JetExprKind::Text, JetNullIn<jetTextLeft>},
    {"RIGHT", 2, 2, JetExprKind::Text, JetNullIn<jetTextRight>},
    {"MID", 2, 3, JetExprKind::Text, JetNullIn<jetTextMid>},
    {"LEN", 1, 1, JetExprKind::Number, JetNullIn<jetTextLen>},
    {"INSTR", 2, 4, JetExprKind::Number, JetNullIn<jetTextInStr>},
    {"UCASE", 1, 1, JetExprKind::Text, JetNullIn<jetTextUCase>},
    {"LCASE", 1, 1, JetExprKind::Text, JetNullIn<jetTextLCase>},
    {"TRIM", 1, 1, JetExprKind::Text, JetNullIn<jetTextTrim>},
    {"LTRIM", 1, 1, JetExprKind::Text, JetNullIn<jetTextLTrim>},
    {"RTRIM", 1, 1, JetExprKind::Text, JetNullIn<jetTextRTrim>},
    {"SPACE", 1, 1, JetExprKind::Text, JetNullIn<jetTextSpace>},
    {"REPLACE", 3, 6, JetExprKind::Text, JetNullIn<jetTextReplace>},
    {"FORMAT", 1, 2, JetExprKind::Text, JetAnyIn<jetTextFormat>},
};

} // namespace

// The span points at a constexpr array of static storage, so it stays valid for the whole run.
std::span<const JetFunction> JetTextFunctions()
{
    return kJetTextFunctions;
}

} // namespace platform::db
