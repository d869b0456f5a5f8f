#include "print/layout/linecut.h"

#include <gtest/gtest.h>

// A namespace of its own: the test program is built in batches of files.
namespace linecuttest {

using kvb::SplitTextLines;
using kvb::WrapTextChars;

TEST(SplitTextLines, CutsAtEachCrLfIntoFiveLines)
{
    struct Case {
        QString text;
        QStringList lines;
    };
    const Case cases[] = {
        {"PAYEZ\r\nCONTRE", {"PAYEZ", "CONTRE", "", "", ""}},
        {"une seule ligne", {"une seule ligne", "", "", "", ""}},
        {"", {"", "", "", "", ""}},
        {"a\r\n\r\nc", {"a", "", "c", "", ""}},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", {"1", "2", "3", "4", "5"}},
        // A lone CR or LF does not cut.
        {"a\rb\nc", {"a\rb\nc", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        QString l1 = "x", l2 = "x", l3 = "x", l4 = "x", l5 = "x";
        SplitTextLines(c.text, l1, l2, l3, l4, l5);
        EXPECT_EQ(QStringList({l1, l2, l3, l4, l5}), c.lines) << c.text.toStdString();
    }
}

TEST(WrapTextChars, CutsAtBlanksIntoLinesOfExactlyTheWidth)
{
    struct Case {
        QString text;
        qint16 width;
        QStringList lines;
    };
    const Case cases[] = {
        {"ab cd", 10, {"ab cd     "}},
        {"ABCDEFGHIJKLMNOPQRSTUVWXY", 10, {"ABCDEFGHIJ", "KLMNOPQRST", "UVWXY     "}},
        {"MILLE DEUX CENT TRENTE", 10, {"MILLE DEUX", "CENT      ", "TRENTE    "}},
        {"MILLE DEUX CENTS EUROS", 12, {"MILLE DEUX  ", "CENTS EUROS "}},
        // A word of the full width lands at once, and what follows starts the next line.
        {"ABCDEFGHIJ KL", 10, {"ABCDEFGHIJ", " KL       "}},
        // A long word after a short one: the line is cut at the width and its end carried over.
        {"AB CDEFGHIJKLM", 10, {"AB CDEFGHI", "JKLM      "}},
        {"", 5, {"     "}},
        {"abc", 0, {}},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        QString wrapped = "x";
        const qint16 count = WrapTextChars(text, wrapped, c.width);
        EXPECT_EQ(count, c.lines.size()) << c.text.toStdString();
        EXPECT_EQ(wrapped, c.lines.join(u'\r')) << c.text.toStdString();
    }
}

TEST(WrapTextChars, MergesTheCallersBlanksTwoByTwo)
{
    struct Case {
        QString text, merged;
    };
    const Case cases[] = {
        {"a  b", "a b"},
        {"a   b", "a  b"},
        {"a    b", "a  b"},
        {"a b", "a b"},
    };
    for (const Case& c : cases) {
        QString text = c.text;
        QString wrapped;
        WrapTextChars(text, wrapped, 20);
        EXPECT_EQ(text, c.merged) << c.text.toStdString();
    }
}

} // namespace linecuttest
