#include "platform/vb/strings/likerows.h"
#include "platform/vb/strings/likesearch.h"
#include "platform/vb/strings/strings.h"
#include "tests/platform/vb/vbtesting.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Strings, CuttingAndSearching)
{
    EXPECT_EQ(Left("abcdef", 2), "ab");
    EXPECT_EQ(Left("ab", 5), "ab");
    EXPECT_EQ(Right("abcdef", 2), "ef");
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abc", 5, 2), "");
    EXPECT_EQ(Len(QString::fromUtf8("été")), 3);

    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr(1, "ABC", "b"), 0);
    EXPECT_EQ(InStr(1, "ABC", "b", vbTextCompare), 2);
    EXPECT_EQ(InStr(2, "abc", ""), 2);
    EXPECT_EQ(InStr(1, "", "a"), 0);
    EXPECT_EQ(InStr(1, QString::fromUtf8("le cœur"), "COEUR", vbDatabaseCompare), 4);
}

TEST(Strings, ReplaceSplitJoin)
{
    EXPECT_EQ(Replace("aab", "ab", "b"), "ab");
    EXPECT_EQ(Replace("a-b-c-d", "-", "+", 1, 2), "a+b+c-d");
    EXPECT_EQ(Replace("a-b-c", "-", "", 3), "bc"); // VB drops what precedes start
    EXPECT_EQ(Replace("ABab", "b", "x", 1, -1, vbTextCompare), "Axax");
    EXPECT_EQ(Replace(QString::fromUtf8("Cœur, coeur"), "COEUR", "x", 1, -1, vbDatabaseCompare), "x, x");

    EXPECT_EQ(Split("a;b;;c", ";"), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(Split("a b c", " ", 2), QStringList({"a", "b c"}));
    EXPECT_EQ(Split("aXbxc", "x", -1, vbTextCompare), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(Split("", ";").isEmpty());
    EXPECT_EQ(Split("abc", ""), QStringList({"abc"}));
    EXPECT_EQ(Join({"a", "b"}, "--"), "a--b");
    EXPECT_EQ(Join({"a", "b"}), "a b");
}

TEST(Strings, BuildingAndTrimming)
{
    EXPECT_EQ(Trim("  a b \t "), "a b \t"); // only blanks are trimmed
    EXPECT_EQ(LTrim("  a "), "a ");
    EXPECT_EQ(RTrim("  a "), "  a");
    EXPECT_EQ(UCase(QString::fromUtf8("été")), QString::fromUtf8("ÉTÉ"));
    EXPECT_EQ(LCase("ABC"), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(String(3, "xyz"), "xxx");
    EXPECT_EQ(String(2, 128), QString::fromUtf8("€€"));
}

TEST(Strings, BadArgumentsRaiseError5)
{
    EXPECT_EQ(ErrorOf([] { Left("a", -1); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Mid("a", 0); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Mid("a", 1, -1); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { InStr(0, "a", "a"); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Space(-1); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Asc(""); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { Chr(256); }), err::InvalidProcedureCall);
    EXPECT_EQ(ErrorOf([] { StrComp("a", "b", 7); }), err::InvalidProcedureCall);
}

TEST(Strings, AscAndChrSpeakWindows1252)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {65, "A"}, {128, "€"}, {140, "Œ"}, {156, "œ"}, {146, "’"}, {150, "–"}, {160, "\u00A0"}, {233, "é"},
        {129, "\u0081"}, // undefined in the page: the control character of the same number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Chr(c.code), QString::fromUtf8(c.text)) << c.code;
        EXPECT_EQ(Asc(QString::fromUtf8(c.text)), c.code) << c.code;
    }
    EXPECT_EQ(Asc(QString::fromUtf8("Ωx")), 63); // outside the page
}

TEST(Strings, StrCompModes)
{
    EXPECT_EQ(StrComp("a", "B"), 1); // binary: capitals first
    EXPECT_EQ(StrComp("a", "B", vbTextCompare), -1);
    EXPECT_EQ(StrComp("abc", "ABC", vbTextCompare), 0);
    EXPECT_NE(StrComp("e", QString::fromUtf8("é"), vbTextCompare), 0); // accents still count
    EXPECT_EQ(StrComp(QString::fromUtf8("é"), "f", vbTextCompare), -1); // but sort with their letter
    EXPECT_EQ(StrComp(QString::fromUtf8("Été"), "ETE", vbDatabaseCompare), 0);
}

TEST(Strings, LikePatterns)
{
    const struct {
        const char* text;
        const char* pattern;
        int compare;
        bool matches;
    } cases[] = {
        {"abc", "a*", vbBinaryCompare, true},
        {"abc", "*c", vbBinaryCompare, true},
        {"abc", "a?c", vbBinaryCompare, true},
        {"ac", "a?c", vbBinaryCompare, false},
        {"a1c", "a#c", vbBinaryCompare, true},
        {"abc", "a#c", vbBinaryCompare, false},
        {"abc", "[a-c]bc", vbBinaryCompare, true},
        {"dbc", "[!a-c]bc", vbBinaryCompare, true},
        {"abc", "[!a-c]bc", vbBinaryCompare, false},
        {"a-c", "a[-x]c", vbBinaryCompare, true},
        {"a*c", "a[*]c", vbBinaryCompare, true},
        {"abc", "a[]bc", vbBinaryCompare, true}, // [] matches nothing at all
        {"aXXbYYc", "a*b*c", vbBinaryCompare, true},
        {"aXXbYY", "a*b*c", vbBinaryCompare, false},
        {"mississippi", "*sip*", vbBinaryCompare, true},
        {"", "*", vbBinaryCompare, true},
        {"", "?", vbBinaryCompare, false},
        {"ABC", "a*", vbBinaryCompare, false},
        {"ABC", "a*", vbTextCompare, true},
        {"ABC", "[a-c]BC", vbTextCompare, true},
        {"été", "ETE", vbTextCompare, false},
        {"été", "ETE", vbDatabaseCompare, true},
        {"Éric", "[D-F]*", vbDatabaseCompare, true},
        {"cœur", "CO?UR", vbDatabaseCompare, true}, // the ligature spells two letters
        {"COEUR", "*œ*", vbDatabaseCompare, true},
        // Literals and stars alone: a start and an end that overlap, runs in order, the exact text.
        {"a", "a*a", vbBinaryCompare, false},
        {"aa", "a*a", vbBinaryCompare, true},
        {"abab", "*ab", vbBinaryCompare, true},
        {"abcbc", "a*bc*c", vbBinaryCompare, true},
        {"abc", "a*bc*c", vbBinaryCompare, false},
        {"xbcab", "*ab*bc*", vbBinaryCompare, false},
        {"abc", "abc", vbBinaryCompare, true},
        {"abcd", "abc", vbBinaryCompare, false},
        {"", "", vbBinaryCompare, true},
        {"a", "", vbBinaryCompare, false},
        {"client dupont", "*DUPONT*", vbDatabaseCompare, true},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QString pattern = QString::fromUtf8(c.pattern);
        EXPECT_EQ(Like(text, pattern, c.compare), c.matches) << c.text << " Like " << c.pattern << " mode " << c.compare;
        // SQL's LIKE reads the row's bytes: the same answer.
        if (c.compare == vbDatabaseCompare)
            EXPECT_EQ(LikeDatabaseUtf8(c.text, qsizetype(strlen(c.text)), pattern), c.matches) << c.text << " LIKE " << c.pattern;
    }
}

TEST(Strings, LikeRejectsBadPatterns)
{
    EXPECT_EQ(ErrorOf([] { Like("a", "[a"); }), err::InvalidPatternString);
    EXPECT_EQ(ErrorOf([] { Like("a", "[z-a]"); }), err::InvalidPatternString);
}

TEST(TextFold, FoldsCaseAccentsAndLigatures)
{
    EXPECT_EQ(FoldForCompare(u"Élève à l'œuvre, ça"), "ELEVE A L'OEUVRE, CA");
    EXPECT_EQ(FoldForCompare(u"straße Ægir ÿ ñ"), "STRASSE AEGIR Y N");
    EXPECT_EQ(FoldForCompare(u"abc-123"), "ABC-123");
}

TEST(TextFold, CompareFoldedOrdersByTheFold)
{
    EXPECT_EQ(CompareFolded(u"ecole", u"École"), 0);
    EXPECT_EQ(CompareFolded(u"coeur", u"CŒUR"), 0);
    EXPECT_LT(CompareFolded(u"cote", u"côtes"), 0);
    EXPECT_LT(CompareFolded(u"élan", u"f"), 0);
    EXPECT_GT(CompareFolded(u"zèbre", u"ZEBRA"), 0);
}

// A typed text put in a pattern matches only itself: "[" and "[!" are characters, not a broken
// list, and the wildcards the user typed are wildcards no more.
TEST(LikeLiteralTest, TypedTextMatchesItselfOnly)
{
    const struct {
        const char* typed;
        const char* subject;
        bool matches;
    } cases[] = {
        {"[", "[ABC", true},        {"[!", "[!X", true},       {"[!", "AB", false},
        {"SAINT*", "SAINT*LO", true}, {"SAINT*", "SAINT-LO", false}, {"?", "?", true},
        {"?", "A", false},           {"#1", "#1 RUE", true},    {"#1", "11", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString pattern = platform::LikeLiteral(QString::fromUtf8(c.typed)) + QLatin1Char('*');
        EXPECT_EQ(platform::Like(QString::fromUtf8(c.subject), pattern, platform::vbTextCompare), c.matches);
    }
}

// A typed search keeps the wildcards users type ("*", "?") while "#" and "[" find themselves.
TEST(LikeTypedPatternTest, WildcardsTypedStayWildcards)
{
    const struct {
        const char* typed;
        const char* subject;
        bool matches;
    } cases[] = {
        {"DUP*T", "DUPONT", true}, {"DUP?NT", "DUPONT", true}, {"N#1", "N#1", true},
        {"N#1", "N51", false},     {"[A", "[ABC", true},      {"[A", "A", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString pattern = platform::LikeTypedPattern(QString::fromUtf8(c.typed)) + QLatin1Char('*');
        EXPECT_EQ(platform::Like(QString::fromUtf8(c.subject), pattern, platform::vbTextCompare), c.matches);
    }
}
