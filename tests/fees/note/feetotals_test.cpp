/*
 * Fills a note with lines whose totals are typed rather than computed, then checks what TotalGrid
 * and TotalGridGen make of them. TotalGrid sums the lines, writes the breakdown and decides which
 * cells are greyed; TotalGridGen sets the result against the provision and the client's balance.
 * The tests call them in that order.
 */
#include "core/settings/globalsettings.h"
#include "fees/note/feetotals.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

class FeeTotalsTest : public FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        Tariff(0, "15/06/2022");
        const struct {
            const char* account;
            const char* total;
            const char* invoiced;
            const char* frozen;
        } lines[] = {
            {"70620100", "1 000,00", "400,00", "1"}, {"70641000", "500,00", "", ""}, {"70612000", "80,00", "", "1"},
            {"44570000", "316,00", "", ""},           {"47100000", "50,00", "", "1"}, {"70641000N", "100,00", "", ""},
        };
        for (const auto& line : lines) {
            const int row = Line(line.account, "x", "1");
            note.SetCell(row, FeeCol::Total, QString::fromUtf8(line.total));
            note.SetCell(row, FeeCol::Mt, QString::fromUtf8(line.invoiced));
            note.SetCell(row, FeeCol::PasMod, QString::fromLatin1(line.frozen));
        }
    }

    // The greyed columns of a row, as "456".
    QString GreyedColumns(int row) const
    {
        QString columns;
        for (int col = 0; col < kvb::kFeeColCount; ++col) {
            // Hexadecimal keeps one character per column beyond the ninth.
            if (note.Greyed(row, static_cast<FeeCol>(col)))
                columns += QString::number(col, 16);
        }
        return columns;
    }
};

TEST_F(FeeTotalsTest, TotalWithItsBreakdown)
{
    kvb::TotalGrid(note);
    // 1000 + 500 + 80 + 316 + 50 + 100: amounts already invoiced are not taken off here. The fees
    // in the tooltip, 600, include the 100 of the account ending in N.
    EXPECT_NEAR(note.totals.total, 2046, 1e-9);
    EXPECT_EQ(note.totals.totalText, u"2 046,00"_qs);
    const QString currency = u" "_qs + kvb::Settings().BookCurrency;
    EXPECT_EQ(note.totals.tooltip, u"Prop.:1 000,00"_qs + currency + u"  -  Form.:80,00"_qs + currency +
                                       u"  -  Hono.:600,00"_qs + currency);
    // Frozen lines: price and series, and the article of an article line (7061 and 7062).
    const char* greyed[] = {"456", "", "456", "", "56", ""};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(GreyedColumns(row), QString::fromLatin1(greyed[row - 1])) << row;
    // A posted capping greys every emolument line.
    note.header.ecretStadeInitial = 3;
    kvb::TotalGrid(note);
    // At this stage the frozen mark no longer matters: row 5, greyed before, has no greyed cell.
    const char* posted[] = {"123456", "", "123456", "", "", ""};
    for (int row = 1; row <= 6; ++row)
        EXPECT_EQ(GreyedColumns(row), QString::fromLatin1(posted[row - 1])) << row;
}

TEST_F(FeeTotalsTest, GeneralTotalAndBalances)
{
    note.header.provision = 3000;
    note.header.soldeActuel = 5000;
    note.header.advanceTotal = 10;
    kvb::TotalGrid(note);
    kvb::TotalGridGen(note);
    // The provision less the note's total: 3000 - 2046 = 954.
    EXPECT_EQ(note.totals.generalText, u"954,00"_qs);
    // Not yet invoiced: 2046 less the 100 never invoiced and the 400 already invoiced.
    EXPECT_EQ(note.totals.balanceText, u"5 000,00"_qs);
    // 1546 remains to be invoiced, so 5000 - 1546 = 3454.
    EXPECT_EQ(note.totals.newBalanceText, u"3 454,00"_qs);
    // Adds the 10 of advances to the new balance; the trailing blank belongs to the text.
    EXPECT_EQ(note.totals.nextDayText, u"3 464,00 "_qs);
}

} // namespace
