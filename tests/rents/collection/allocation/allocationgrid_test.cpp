/*
 * Checks the calculations behind the allocation grid without a window or database. Labels gain or
 * lose a prefix according to what is received, due and already received. Totals are then worked
 * out from the line texts, which also writes each line's balance back into the grid. Clearing
 * strips receipts and prefixes and rebuilds the excess line. Capital entry is a global switch that
 * changes the prefixes, so it is reset after each test.
 */
#include "rents/collection/allocation/allocationgrid.h"

#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "core/settings/uppercaseentry.h"

#include <gtest/gtest.h>

namespace {

using namespace kvb::rents;

// The prefixes ending in "s/" are joined by a no-break space, so an ordinary space in an expected
// label would not match.
const QString gridNbsp(QChar(0x00A0));

AllocationLine gridItemLine(const QString& code, const QString& lib, const QString& recu, const QString& appel,
                        const QString& deja)
{
    AllocationLine line;
    line.bail = "00012";
    line.code = code;
    line.lib = lib;
    line.ceRecu = recu;
    line.appel = appel;
    line.dejaRecu = deja;
    line.origine = "1";
    line.numLf = "7";
    line.leaseKey = "3";
    return line;
}

class AllocationGridTest : public ::testing::Test {
protected:
    // Runs even when an assertion ends the test early, so capitals never leak into the next one.
    void TearDown() override { kvb::SetUpperCaseEntry(false); }
};

// 50 + 30 is short of 100, hence "Acompte"; 70 + 30 settles it, hence "Solde". Paying all at once
// gives no prefix, nor does receiving nothing, and a negative receipt is a cancellation.
TEST_F(AllocationGridTest, PrefixFitsTheLineAmounts)
{
    const struct {
        double recu, du, deja;
        QString expected;
    } cases[] = {
        {50, 100, 30, "Acompte" + gridNbsp + "s/Loyer 01/2024"},
        {70, 100, 30, "Solde" + gridNbsp + "s/Loyer 01/2024"},
        {100, 100, 0, "Loyer 01/2024"},
        {120, 100, 0, "Loyer 01/2024"},
        {-50, 100, 0, "Annul. Loyer 01/2024"},
        {0, 100, 0, "Loyer 01/2024"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LFAjoutPrefixe("Loyer 01/2024", c.recu, c.du, c.deja, {}), c.expected) << c.recu << " " << c.deja;
        // Re-prefixing never doubles the prefix.
        EXPECT_EQ(LFAjoutPrefixe(c.expected, c.recu, c.du, c.deja, {}), c.expected);
        EXPECT_EQ(LFEnlevePrefixe(c.expected), "Loyer 01/2024");
    }
}

TEST_F(AllocationGridTest, PrefixBoxAndCapitals)
{
    // An entry chosen in a visible box replaces the computed prefix. Entry 0 means automatic, and
    // a hidden box is ignored whatever it holds.
    const PrefixChoice caf{true, 1, "Part C.A.F."};
    EXPECT_EQ(LFAjoutPrefixe("Loyer", 50, 100, 0, caf), "Part C.A.F." + gridNbsp + "s/Loyer");
    const PrefixChoice automatic{true, 0, PrefixEntry(0)};
    EXPECT_EQ(LFAjoutPrefixe("Loyer", 50, 100, 0, automatic), "Acompte" + gridNbsp + "s/Loyer");
    const PrefixChoice hidden{false, 1, "Part C.A.F."};
    EXPECT_EQ(LFAjoutPrefixe("Loyer", 50, 100, 0, hidden), "Acompte" + gridNbsp + "s/Loyer");
    kvb::SetUpperCaseEntry(true);
    EXPECT_EQ(LFAjoutPrefixe("LOYER", 50, 100, 0, {}), "ACOMPTE" + gridNbsp + "S/LOYER");
    EXPECT_EQ(LFAjoutPrefixe("LOYER", -50, 100, 0, {}), "ANNUL. LOYER");
    // Removal must recognise the capital form too, or prefixes would pile up in that mode.
    EXPECT_EQ(LFEnlevePrefixe("ANNUL. LOYER"), "LOYER");
}

TEST_F(AllocationGridTest, AmountCellsAsTheAmountFormatWritesThem)
{
    // Covers amounts near zero, negatives, thousands groups and a rounding carry (999.999). What
    // IsZeroAmount takes for zero leaves the cell empty.
    for (const double amount : {0.004, 0.01, 5.5, -100.0, 1234.5, -1234567.891, 999.999, 1000000.0}) {
        const QString expected = IsZeroAmount(amount) ? QString() : kvb::FormatNum(amount, kvb::AmountFormat());
        EXPECT_EQ(AmountCell(amount), expected) << amount;
    }
}

TEST_F(AllocationGridTest, KeepingPrefixesLeavesTheAccountLineAlone)
{
    AllocationGrid grid;
    grid.lines = {gridItemLine("L01", "Loyer", "50,00", "100,00", ""), gridItemLine("C01", "Charges", "", "80,00", "")};
    grid.lines.push_back(AccountLine("Excédent s/ loyer"));
    grid.lines.back().ceRecu = "10,00";
    grid.prefix = {true, 1, "Part C.A.F."};
    // Charges has no receipt and so gets no prefix; the account line has one and is still left
    // alone.
    LF_MaintientPrefixe(grid);
    EXPECT_EQ(grid.lines[0].lib, "Part C.A.F." + gridNbsp + "s/Loyer");
    EXPECT_EQ(grid.lines[1].lib, "Charges");
    EXPECT_EQ(grid.lines[2].lib, "Excédent s/ loyer");
    grid.prefix = {true, 0, PrefixEntry(0)};
    // The second pass replaces the earlier prefix instead of adding to it.
    LF_MaintientPrefixe(grid);
    EXPECT_EQ(grid.lines[0].lib, "Acompte" + gridNbsp + "s/Loyer");
}

TEST_F(AllocationGridTest, TotalsAndLineBalances)
{
    AllocationGrid grid;
    grid.lines = {gridItemLine("L01", "Loyer", "50,00", "100,00", "30,00"), gridItemLine("C01", "Charges", "", "80,00", "")};
    TotalsInput input;
    input.editionWord = "Gérance ";
    input.amountText = "80";
    // Balance is received now plus received before, less due: 50 + 30 - 180 = -100 overall, and
    // -20 and -80 by line. soldeImput is the 80 typed less the 50 allocated. The grid totals end
    // with a space; the line balances do not.
    const AllocationTotals totals = LFTotFlex(grid, input);
    EXPECT_EQ(totals.totCeRecu, "50,00 ");
    EXPECT_EQ(totals.totDu, "180,00 ");
    EXPECT_EQ(totals.totRecu, "30,00 ");
    EXPECT_EQ(totals.totSolde, "-100,00 ");
    EXPECT_EQ(grid.lines[0].solde, "-20,00");
    EXPECT_EQ(grid.lines[1].solde, "-80,00");
    EXPECT_EQ(totals.soldeCaption, "Solde en gérance");
    EXPECT_EQ(totals.soldeImput, "30,00");
    EXPECT_TRUE(totals.ecart.isEmpty());
}

TEST_F(AllocationGridTest, BalanceCaptionWithARemittanceDelay)
{
    AllocationGrid grid;
    grid.lines = {gridItemLine("L01", "Loyer", "100,00", "100,00", "")};
    TotalsInput input;
    input.delayVisible = true;
    input.delayText = "10";
    input.entryDate = QDate(2024, 1, 25);
    input.soldeCompta = 5;
    const AllocationTotals totals = LFTotFlex(grid, input);
    // 25 January plus 10 days is 4 February. soldeAnt adds the line's 100 to the 5 of soldeCompta,
    // and a settled line shows a blank balance rather than zero.
    EXPECT_EQ(totals.soldeCaption, "Solde jusqu'au 04/02");
    EXPECT_EQ(totals.soldeAnt, "105,00");
    EXPECT_TRUE(grid.lines[0].solde.isEmpty());
}

// Level 2 holds while the 100,00 is owed and drops to 0 once the receipt covers it.
TEST_F(AllocationGridTest, ReminderLevelClearsOncePaid)
{
    const struct {
        QString recu;
        int level;
    } cases[] = {{"", 2}, {"100,00", 0}};
    for (const auto& c : cases) {
        AllocationGrid grid;
        grid.lines = {gridItemLine("L01", "Loyer", c.recu, "100,00", "")};
        TotalsInput input;
        input.nivRelance = 2;
        EXPECT_EQ(LFTotFlex(grid, input).niveau, c.level) << c.recu.toStdString();
    }
}

TEST_F(AllocationGridTest, ClearingKeepsTheFirstRowAndBringsBackTheExcess)
{
    AllocationGrid grid;
    grid.excess = 40;
    grid.lines = {AccountLine("Excédent" + gridNbsp + "s/loyer")};
    grid.lines[0].ceRecu = "12,00";
    RAZ(grid);
    // The first row survives although it is an account line, losing its receipt and prefix. The
    // excess of 40 comes back as a second line, already received.
    ASSERT_EQ(grid.lines.size(), 2u);
    EXPECT_TRUE(grid.lines[0].ceRecu.isEmpty());
    EXPECT_EQ(grid.lines[0].lib, "loyer");
    EXPECT_EQ(grid.lines[1].dejaRecu, "40,00");

    grid.lines = {gridItemLine("L01", "Acompte" + gridNbsp + "s/Loyer", "10,00", "100,00", ""), AccountLine("x")};
    grid.lines.push_back(gridItemLine("ZZ", "Ajout", "5,00", "", ""));
    grid.lines.back().origine = "3";
    grid.excess = 0;
    RAZ(grid);
    // With no excess to bring back, the account line and the line added by hand both go, leaving
    // the called line.
    ASSERT_EQ(grid.lines.size(), 1u);
    EXPECT_EQ(grid.lines[0].lib, "Loyer");
    EXPECT_TRUE(grid.lines[0].ceRecu.isEmpty());
}

} // namespace
