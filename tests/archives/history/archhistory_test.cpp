/*
 * Checks that the tab-separated text of a history list is read into rows of plain values, and that
 * those rows are written back as text for copying.
 */
#include "archives/history/archhistory.h"

#include <gtest/gtest.h>

namespace {

TEST(ArchHistoryRows, ReadTheEntryListTextAndCopyAsPlainNumbers)
{
    const QString text = "12\t03/02/2021\t41\t\tF1\tFACTURE\t100\t\t-100\t-100,004\t-100\t0\t10\t7\t41\t1\t1\t\r"
                         "13\tpas une date\t5\t\t\tVERSEMENT\t\t50,5\t50,5\t-49,5\t50,5\t0\t10\t8\t5\t0\t2\t";
    const std::vector<kvb::ArchHistoryRow> rows = kvb::ArchHistoryRowsFromText(text);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].noecr, "000012");
    EXPECT_EQ(rows[0].date, "03/02/2021");
    EXPECT_EQ(rows[0].jl, "41");
    EXPECT_DOUBLE_EQ(rows[0].mt, -100);
    // The text holds -100,004 as the balance; reading drops the stray thousandths, so the row
    // holds -100.
    EXPECT_DOUBLE_EQ(rows[0].solde, -100);
    EXPECT_TRUE(rows[0].francs);
    // An unreadable date gives an empty cell and the row stays in the list.
    EXPECT_EQ(rows[1].date, "");
    EXPECT_EQ(rows[1].jl, "05");
    EXPECT_FALSE(rows[1].francs);

    EXPECT_EQ(kvb::ArchHistoryCopyText(rows), "000012\t03/02/2021\tF1\tFACTURE\t100\t\t-100\r\n"
                                              "000013\t\t\tVERSEMENT\t\t50,5\t-49,5\r\n");
}

} // namespace
