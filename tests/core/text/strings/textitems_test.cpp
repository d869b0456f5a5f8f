#include "core/text/strings/textitems.h"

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

