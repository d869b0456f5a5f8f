#include "print/render/renderrtf.h"

#include <gtest/gtest.h>

namespace {

// Forty paragraphs of a 12-point line each: about 240 twips a line.
QByteArray rtfPagesText()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ";
    for (int n = 1; n <= 40; ++n)
        rtf += (n > 1 ? "\\par Ligne " : "Ligne ") + QByteArray::number(n);
    return rtf + "}";
}

TEST(RtfPageStarts, WholeLinesFillEachPageAndEveryLineIsOnOne)
{
    const QByteArray rtf = rtfPagesText();
    const QList<int> oneLong = kvb::RtfPageStarts(rtf, 9000, 100000);
    EXPECT_EQ(oneLong, QList<int>{0});

    const QList<int> starts = kvb::RtfPageStarts(rtf, 9000, 2400);
    ASSERT_GE(starts.size(), 3);
    EXPECT_LE(starts.size(), 6);
    EXPECT_EQ(starts.first(), 0);
    for (int page = 1; page < starts.size(); ++page)
        EXPECT_GT(starts[page], starts[page - 1]);

    // A page smaller than a line still moves on, one line a page.
    EXPECT_EQ(kvb::RtfPageStarts(rtf, 9000, 10).size(), 40);
}

} // namespace
