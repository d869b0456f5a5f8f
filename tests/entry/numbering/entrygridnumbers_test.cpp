/*
 * Renumbers small grids whose lines belong to two bands, ordinary and EDI, each with its own
 * last-used number. RenumEcrEdi counts entries afresh, whereas RenumEcr shifts the existing
 * numbers and keeps their gaps.
 */
#include "entry/numbering/entrygridnumbers.h"

#include <gtest/gtest.h>

namespace {

using kvb::EntryGridLine;

std::vector<qint32> numbers(const std::vector<EntryGridLine>& lines)
{
    std::vector<qint32> got;
    for (const EntryGridLine& line : lines)
        got.push_back(line.number);
    return got;
}

TEST(RenumEcrEdi, OrdinaryAndEdiLinesTakeTheirBands)
{
    // The first flag marks an EDI line, the second a line that opens an entry. From 152 the first
    // entry takes 153 for both its lines; the EDI line between does not disturb the next, 154.
    std::vector<EntryGridLine> lines{{false, true}, {false, false}, {true, true}, {false, true}, {false, false}};
    kvb::RenumEcrEdi(lines, 152, 800040);
    EXPECT_EQ(numbers(lines), (std::vector<qint32>{153, 153, 800041, 154, 154}));
    EXPECT_FALSE(lines[0].sasVisible);
    EXPECT_TRUE(lines[2].sasVisible);
}

TEST(RenumEcrEdi, AFirstEdiLineStartsTheHeldCounter)
{
    // sasVisible ends up false on the second line, which continues an EDI entry instead of opening
    // one.
    std::vector<EntryGridLine> lines{{true, true}, {true, false}, {true, true}, {false, true}};
    kvb::RenumEcrEdi(lines, 7, 800000);
    EXPECT_EQ(numbers(lines), (std::vector<qint32>{800001, 800001, 800002, 8}));
    EXPECT_FALSE(lines[1].sasVisible);
}

TEST(RenumEcr, EachBandMovesAsABlock)
{
    std::vector<EntryGridLine> lines{{false, true, 150}, {false, true, 151}, {true, true, 800041}};
    kvb::RenumEcr(lines, 152, 800040);
    EXPECT_EQ(numbers(lines), (std::vector<qint32>{153, 154, 800041}));

    // The shift is worked out per band: 800001 becomes 800006, so 800003 becomes 800008; 10
    // becomes 21, so 13 becomes 24.
    std::vector<EntryGridLine> gaps{{true, true, 800001}, {false, true, 10}, {true, true, 800003}, {false, true, 13}};
    kvb::RenumEcr(gaps, 20, 800005);
    EXPECT_EQ(numbers(gaps), (std::vector<qint32>{800006, 21, 800008, 24}));
}

TEST(RenumEcr, AGridWithoutLinesOfABandLeavesIt)
{
    // The only line already has the number after 4, so it keeps 5, and the unused EDI counter has
    // no effect.
    std::vector<EntryGridLine> lines{{false, true, 5}};
    kvb::RenumEcr(lines, 4, 800000);
    EXPECT_EQ(numbers(lines), (std::vector<qint32>{5}));
}

TEST(ColPieceEdi, OnlyTheWholePiecesEAndM)
{
    EXPECT_TRUE(kvb::IsEdiPiece("E"));
    EXPECT_TRUE(kvb::IsEdiPiece("M"));
    // The comparison is on the whole text and case-sensitive, so "e", "E1" and "ME" all fail.
    for (const char* piece : {"", "V", "E1", "e", "ME"})
        EXPECT_FALSE(kvb::IsEdiPiece(piece)) << piece;
}

} // namespace
