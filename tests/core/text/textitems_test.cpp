#include "core/text/textitems.h"

#include <gtest/gtest.h>

TEST(GetNthItem, ItemsBetweenSeparators)
{
    const struct {
        const char* text;
        const char* separator;
        int n;
        const char* item;
    } cases[] = {
        {"A;B;C", ";", 1, "A"}, {"A;B;C", ";", 2, "B"}, {"A;B;C", ";", 3, "C"}, {"A;B;C", ";", 4, ""},
        {"A--B", "--", 2, "B"}, {"a---b", "--", 2, "-b"}, {"ABC", ";", 1, "ABC"}, {"ABC", ";", 2, ""},
        {";B", ";", 1, ""},     {"A;;C", ";", 3, "C"},    {"A;B;", ";", 3, ""},   {"A;B", ";", 0, ""},
        {"A;B", "", 1, "A;B"},  {"A;B", "", 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kvb::GetNthItem(QString::fromUtf8(c.text), QString::fromUtf8(c.separator), c.n),
                  QString::fromUtf8(c.item))
            << c.text << " " << c.separator << " " << c.n;
    }
}

TEST(NextToken, TakesTheFirstItemOff)
{
    QString text = QStringLiteral("a,b,c");
    EXPECT_EQ(kvb::NextToken(text, QStringLiteral(",")), QStringLiteral("a"));
    EXPECT_EQ(text, QStringLiteral("b,c"));

    text = QStringLiteral("aXbxc");
    EXPECT_EQ(kvb::NextToken(text, QStringLiteral("x"), platform::vbTextCompare), QStringLiteral("a"));
    EXPECT_EQ(text, QStringLiteral("bxc"));

    for (const QString& separator : {QStringLiteral(";"), QString()}) {
        text = QStringLiteral("abc");
        EXPECT_EQ(kvb::NextToken(text, separator), QStringLiteral("~TWA"));
        EXPECT_EQ(text, QStringLiteral("abc"));
    }
}

TEST(SplitToArray, CutsUpToTheLimit)
{
    const struct {
        const char* text;
        const char* separator;
        int maxSplits;
        int compare;
        QStringList items;
    } cases[] = {
        {"a b c", "", -1, platform::vbBinaryCompare, {"a", "b", "c"}},
        {"a;b;c;d", ";", 2, platform::vbBinaryCompare, {"a", "b", "c;d"}},
        {"a;b;", ";", -1, platform::vbBinaryCompare, {"a", "b", ""}},
        {"abc", ";", -1, platform::vbBinaryCompare, {"abc"}},
        {"a;b", ";", 0, platform::vbBinaryCompare, {"a;b"}},
        {"1X2X3", "x", -1, platform::vbTextCompare, {"1", "2X3"}},
    };
    for (const auto& c : cases) {
        QStringList items{QStringLiteral("ancien")};
        QString separator = QString::fromUtf8(c.separator);
        EXPECT_EQ(kvb::SplitToArray(QString::fromUtf8(c.text), items, separator, c.maxSplits, c.compare), c.items)
            << c.text;
        EXPECT_EQ(items, c.items) << c.text;
    }

    QStringList items;
    QString separator;
    kvb::SplitToArray(QStringLiteral("a b"), items, separator);
    EXPECT_EQ(separator, QStringLiteral(" "));
}
