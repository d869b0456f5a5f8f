#include "core/text/strings/textreplace.h"

#include "platform/vb/variant/error.h"

#include <gtest/gtest.h>

TEST(ReplaceAll, CascadesUntilNoneIsLeft)
{
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"aab", "ab", "b", "b"},
        {"aaaab", "ab", "b", "b"},
        {"a    b  c", "  ", " ", "a b c"},
        {"xyz", "q", "r", "xyz"},
        {"aa", "a", "a", "aa"},
        {"abc", "", "x", "abc"},
        {"l'été", "'", "''", "l''été"},
        {"a\"b\"", "\"", "", "ab"},
    };
    for (const auto& c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(kvb::ReplaceAll(text, QString::fromUtf8(c.find), QString::fromUtf8(c.replacement)),
                  QString::fromUtf8(c.expected))
            << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.expected)) << c.text;
    }
}

TEST(ReplaceAll, DoublesThroughAPlaceholder)
{
    QString text = QStringLiteral("l'a'b");
    kvb::ReplaceAll(text, QStringLiteral("'"), QString(QChar(1)));
    kvb::ReplaceAll(text, QString(QChar(1)), QStringLiteral("''"));
    EXPECT_EQ(text, QStringLiteral("l''a''b"));
}

TEST(ReplaceText, OnePassFromStart)
{
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        int start;
        int count;
        int compare;
        const char* expected;
    } cases[] = {
        {"aab", "ab", "b", 1, -1, platform::vbBinaryCompare, "ab"},
        {"abcabc", "b", "X", 3, -1, platform::vbBinaryCompare, "caXc"},
        {"abcabc", "b", "X", 0, -1, platform::vbBinaryCompare, "aXcaXc"},
        {"abcabc", "b", "X", -4, -1, platform::vbBinaryCompare, "aXcaXc"},
        {"aaa", "a", "b", 1, 1, platform::vbBinaryCompare, "baa"},
        {"ABab", "ab", "x", 1, -1, platform::vbTextCompare, "xx"},
        {"ABab", "ab", "x", 1, -1, platform::vbBinaryCompare, "ABx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::ReplaceText(QString::fromUtf8(c.text), QString::fromUtf8(c.find),
                                   QString::fromUtf8(c.replacement), c.start, c.count, c.compare),
                  QString::fromUtf8(c.expected))
            << c.text << " from " << c.start;
    }
}

TEST(ReplaceText, EmptyFindIsAnInvalidArgument)
{
    try {
        kvb::ReplaceText(QStringLiteral("abc"), QString(), QStringLiteral("x"));
        FAIL() << "no error raised";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::err::InvalidProcedureCall);
    }
}
