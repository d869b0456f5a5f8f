/*
 * Runs AutoVentile on grids built in memory and compares the text it leaves in the ceRecu cells
 * with the expected split. ventileLine builds the lines, AutoVentile fills them, then
 * ventileReceived and ventileTotal read the result back, so the tables check both who gets what
 * and that the cells add up to the amount received. Grids that carry an excess go through
 * SetSoldeAnt before AutoVentile. One test changes the shared settings and restores them before
 * its checks.
 */
#include "rents/collection/allocation/autoventile.h"

#include "core/settings/globalsettings.h"

#include <gtest/gtest.h>

namespace {

using namespace kvb::rents;

// A no-break space looks like a plain one in the source and in a failure message, so the expected
// label names it.
const QString ventileNbsp(QChar(0x00A0));

// The lines share one lease, so only code, label, amounts and position can decide the order
// between them. ceRecu stays empty: what it holds after a run was written by AutoVentile.
AllocationLine ventileLine(const QString& code, const QString& lib, const QString& appel, const QString& deja = {})
{
    AllocationLine line;
    line.bail = "00001";
    line.code = code;
    line.lib = lib;
    line.appel = appel;
    line.dejaRecu = deja;
    line.origine = "1";
    line.numLf = "1";
    line.leaseKey = "1";
    return line;
}

// The cells come in grid order, not in the order served, and include a line that AutoVentile
// appended.
QStringList ventileReceived(const AllocationGrid& grid)
{
    QStringList amounts;
    for (const AllocationLine& line : grid.lines)
        amounts << line.ceRecu;
    return amounts;
}

// An empty cell has to count as zero here, since lines that get nothing stay empty.
double ventileTotal(const AllocationGrid& grid)
{
    double total = 0;
    for (const AllocationLine& line : grid.lines)
        total += CellAmount(line.ceRecu);
    return total;
}

// The two orders differ only in the flag. With 550 for a rent of 500 and charges of 100, false
// gives 450 and 100, true gives 500 and 50.
const AllocationOrder ventile2024{2024, false};
const AllocationOrder ventileRentFirst{2024, true};

TEST(AutoVentileTest, RentOrderCases)
{
    const struct {
        const char* name;
        // An overpaid line feeds the others: 110 received on a call of 100 gives back 10, and 90 +
        // 10 pays the next rent of 100 in full.
        std::vector<AllocationLine> lines;
        QString amount;
        AllocationOrder order;
        // One text for each line in grid order; a line that gets nothing is expected empty, not
        // "0,00".
        QStringList expected;
    } cases[] = {
        {"rent first",
         {ventileLine("L01", "Loyer 01/2024", "500,00"), ventileLine("C01", "Charges 01/2024", "100,00")},
         "550", ventileRentFirst, {"500,00", "50,00"}},
        {"charges first",
         {ventileLine("L01", "Loyer 01/2024", "500,00"), ventileLine("C01", "Charges 01/2024", "100,00")},
         "550", ventile2024, {"450,00", "100,00"}},
        {"earlier year first",
         {ventileLine("L01", "Loyer 01/2024", "500,00"), ventileLine("L12", "Loyer 12/2023", "500,00")},
         "500", ventile2024, {"", "500,00"}},
        {"lower row first",
         {ventileLine("L01", "Loyer A 01/2024", "300,00"), ventileLine("L01", "Loyer B 01/2024", "300,00")},
         "300", ventile2024, {"", "300,00"}},
        {"fees and deposit before earlier rent",
         {ventileLine("L01", "Loyer 01/2023", "300,00"), ventileLine("DG", "Dépôt de garantie", "200,00"),
          ventileLine("FB", "Frais de bail", "50,00")},
         "250", ventile2024, {"", "200,00", "50,00"}},
        {"overpaid line hands back its surplus",
         {ventileLine("L01", "Loyer 01/2024", "100,00", "110,00"), ventileLine("L02", "Loyer 02/2024", "100,00")},
         "90", ventile2024, {"-10,00", "100,00"}},
        {"earlier month before lower row",
         {ventileLine("L01", "Loyer 01/2024", "100,00"), ventileLine("L02", "Loyer 02/2024", "100,00")},
         "100", ventile2024, {"100,00", ""}},
        {"household waste after every month's items",
         {ventileLine("OM", "Ordures ménagères 2024", "100,00"), ventileLine("L12", "Loyer 12/2024", "100,00")},
         "100", ventile2024, {"", "100,00"}},
        {"charges coded RC with the first month",
         {ventileLine("L01", "Loyer 01/2024", "100,00"), ventileLine("RC", "Régularisation 2024", "100,00")},
         "100", ventile2024, {"", "100,00"}},
        {"codes outside the groups get nothing",
         {ventileLine("XX", "Divers", "100,00"), ventileLine("L01", "Loyer 01/2024", "100,00")},
         "100", ventile2024, {"", "100,00"}},
        {"a negative receipt takes back",
         {ventileLine("L01", "Loyer 01/2024", "100,00", "100,00")},
         "-100", ventile2024, {"-100,00"}},
    };
    for (const auto& c : cases) {
        AllocationGrid grid;
        grid.lines = c.lines;
        AutoVentile(grid, c.amount, c.order);
        // Only the cells of the given lines are compared. An amount put on an appended line would
        // still show in the total below, which covers the whole grid.
        EXPECT_EQ(ventileReceived(grid).mid(0, int(c.lines.size())), c.expected) << c.name;
        EXPECT_NEAR(ventileTotal(grid), kvb::rents::CellAmount(c.amount), 0.001) << c.name;
    }
}

// Rent first, 550 pays the 500 in full and leaves 50 of the 100 charges, so only the second label
// may take the prefix.
TEST(AutoVentileTest, PrefixMarksThePartPayment)
{
    AllocationGrid grid;
    grid.lines = {ventileLine("L01", "Loyer 01/2024", "500,00"), ventileLine("C01", "Charges 01/2024", "100,00")};
    AutoVentile(grid, "550", ventileRentFirst);
    EXPECT_EQ(grid.lines[0].lib, "Loyer 01/2024");
    EXPECT_EQ(grid.lines[1].lib, "Acompte" + ventileNbsp + "s/Charges 01/2024");
    // A second run with the same amount gives the same grid.
    const std::vector<AllocationLine> before = grid.lines;
    // The grid still holds the first split and the prefixed label, so the checks fail if this run
    // adds to the cells or prefixes the label twice.
    AutoVentile(grid, "550", ventileRentFirst);
    EXPECT_EQ(ventileReceived(grid), QStringList({"500,00", "50,00"}));
    EXPECT_EQ(grid.lines[1].lib, before[1].lib);
}

// With nothing received, the excess of 50 pays the item of 30. The added line takes back -30, so
// the cells add up to 0, and its solde shows the 20 left.
TEST(AutoVentileTest, TheExcessIsSpentFirstAndTheRestGoesBack)
{
    AllocationGrid grid;
    grid.excess = 50;
    grid.lines = {ventileLine("L01", "Loyer 01/2024", "30,00")};
    SetSoldeAnt(grid);
    AutoVentile(grid, "0", ventile2024);
    // ASSERT rather than EXPECT, because lines[1] is read next.
    ASSERT_EQ(grid.lines.size(), 2u);
    EXPECT_EQ(grid.lines[0].ceRecu, "30,00");
    EXPECT_EQ(grid.lines[1].ceRecu, "-30,00");
    EXPECT_EQ(grid.lines[1].solde, "20,00");
}

// With no item to pay, the whole amount goes on one line outside the leases (number 00000, key 0).
// The farm flag changes only its label.
TEST(AutoVentileTest, EmptyGridMakesAnAccountLine)
{
    for (const bool farm : {false, true}) {
        AllocationGrid grid;
        grid.farm = farm;
        AutoVentile(grid, "120", ventile2024);
        ASSERT_EQ(grid.lines.size(), 1u);
        const AllocationLine& line = grid.lines[0];
        EXPECT_EQ(line.code, "CPTE");
        EXPECT_EQ(line.bail, "00000");
        EXPECT_EQ(line.lib, farm ? "Excédent s/ fermage" : "Excédent s/ loyer");
        EXPECT_EQ(line.ceRecu, "120,00");
        EXPECT_EQ(line.origine, "3");
        EXPECT_EQ(line.leaseKey, "0");
    }
}

TEST(AutoVentileTest, OtherCurrencyIsAbsorbedByTheLastServedLine)
{
    kvb::GlobalSettings& settings = kvb::Settings();
    // Settings() is held by reference, so a full copy is needed to undo the two changes.
    const kvb::GlobalSettings saved = settings;
    settings.OtherCurrencyLetter = "F";
    settings.CounterValueRate = 0.152449;
    AllocationGrid grid;
    // 100 F make 15,24; the item of 15,25 takes the cent left, the gap is dropped.
    grid.lines = {ventileLine("L01", "Loyer 01/2024", "15,25")};
    AutoVentile(grid, "100F", ventile2024);
    // Restored before the checks, since a failing ASSERT_EQ leaves the test at once and later
    // tests would run with this rate.
    settings = saved;
    ASSERT_EQ(grid.lines.size(), 1u);
    EXPECT_EQ(grid.lines[0].ceRecu, "15,25");
    EXPECT_TRUE(grid.lines[0].solde.isEmpty());
}

// Farm lines are served by code, in the order each code first appears: F2024AB takes 300 and then
// 50 on its second line before F2023AB gets anything, although 2023 is earlier.
TEST(AutoVentileTest, FarmOrderByCodeKeysCountsTheExcessOnce)
{
    const struct {
        const char* name;
        double excess;
        std::vector<AllocationLine> lines;
        QString amount;
        QStringList expected;
    } cases[] = {
        {"keys in order of appearance",
         0,
         {ventileLine("F2024AB", "Fermage 2024", "300,00"), ventileLine("F2023AB", "Fermage 2023", "300,00"),
          ventileLine("F2024AB", "Fermage 2024 bis", "100,00")},
         "350", {"300,00", "", "50,00"}},
        {"an overpaid line's surplus joins the pool",
         0,
         {ventileLine("F2024AB", "Fermage 2024", "300,00", "320,00"), ventileLine("F2025AB", "Fermage 2025", "300,00")},
         "280", {"-20,00", "300,00"}},
        {"the account's excess counts once",
         100,
         {ventileLine("F2024AB", "Fermage 2024", "300,00")},
         "250", {"300,00", "-50,00"}},
    };
    for (const auto& c : cases) {
        AllocationGrid grid;
        grid.farm = true;
        grid.excess = c.excess;
        grid.lines = c.lines;
        SetSoldeAnt(grid);
        AutoVentile(grid, c.amount, ventile2024);
        // The whole list is compared, appended lines included. An excess of 100 and a receipt of
        // 250 make 350; the item takes 300, so only 50 of the excess is used up and the added line
        // shows -50,00.
        EXPECT_EQ(ventileReceived(grid), c.expected) << c.name;
        EXPECT_NEAR(ventileTotal(grid), CellAmount(c.amount), 0.001) << c.name;
    }
}

// The results fit a numeric reading of the last four characters that skips blanks and stops at a
// slash: "1 23" gives 123, "2/23" gives 2, and letters give 0.
TEST(AutoVentileTest, ItemYearOfALabel)
{
    const struct {
        QString lib;
        int year;
    } cases[] = {{"Loyer 12/2023", 2023}, {"Lot 1 23", 123}, {"Frais de bail", 0}, {"Loyer 12/23", 2}};
    for (const auto& c : cases)
        EXPECT_EQ(ItemYear(c.lib), c.year) << c.lib.toStdString();
}

} // namespace
