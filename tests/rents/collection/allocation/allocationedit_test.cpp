// The allocation grid edited by hand: which cells open, and the check of a cell's new value.
#include "rents/collection/allocation/allocationedit.h"

#include "tests/rents/rentleasefixture.h"

namespace kvbtest {
namespace {

using kvb::rents::AllocationLine;
using kvb::rents::CellCheck;

// Amounts are texts with a decimal comma, as the grid holds them, and an empty text stands for no
// amount. Origine "1" makes a called line; tests that need a line added by hand overwrite it with
// "3".
AllocationLine calledLine(const char* appel, const char* deja, const char* ceRecu = "")
{
    AllocationLine line;
    line.bail = "00001";
    line.code = "L06";
    line.lib = "Loyer 06/2026";
    line.appel = appel;
    line.dejaRecu = deja;
    line.ceRecu = ceRecu;
    line.origine = "1";
    line.leaseKey = "1";
    return line;
}

// The lease and code cells (0 and 1) open only on an added line. Label, receipt and call (2 to 4)
// open on a called line as well, while 5 and 6 stay shut there.
TEST(AllocationEditTest, CellsThatOpen)
{
    AllocationLine called = calledLine("500,00", "200,00");
    AllocationLine added = calledLine("", "");
    added.origine = "3";
    const struct {
        const AllocationLine* line;
        int col;
        bool editable;
    } cases[] = {{&called, 0, false}, {&added, 0, true}, {&called, 1, false}, {&added, 1, true}, {&called, 2, true},
                 {&called, 3, true},  {&called, 4, true}, {&called, 5, false}, {&called, 6, false}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::AllocationCellEditable(*c.line, c.col), c.editable) << c.col << " " << c.line->origine.toStdString();
}

// For "*" the result is the smaller of what the line owes and what can still be allocated. The
// line's own receipt counts as available again: with 50,00 already in the cell and 100
// unallocated, 150,00 is put, below the 300,00 owed. Without a called amount there is no such
// ceiling.
TEST(AllocationEditTest, Amounts)
{
    const struct {
        const char* appel;
        const char* deja;
        const char* ceRecu;
        double unallocated;
        int col;
        const char* typed;
        bool ok;
        const char* mes;
        const char* cell;
    } cases[] = {
        // "*" puts what the line still owes, or what is left of the receipt.
        {"500,00", "200,00", "", 100, 3, "*", true, "", "100,00"},
        {"500,00", "200,00", "", 400, 3, "*", true, "", "300,00"},
        {"500,00", "200,00", "50,00", 100, 3, "*", true, "", "150,00"},
        // No more than the line owes, but any amount on a line without call.
        {"500,00", "300,00", "", 0, 3, "250", false, "Le montant imputable dans cette ligne ne peut pas dépasser 200,00.", ""},
        {"500,00", "300,00", "", 0, 3, "200", true, "", "200,00"},
        {"", "", "", 0, 3, "1000", true, "", "1 000,00"},
        {"500,00", "", "", 0, 3, "-100", true, "", "-100,00"},
        {"500,00", "", "100,00", 0, 3, "0", true, "", ""},
        // Too large an amount is refused without a word.
        {"", "", "", 0, 3, "100000", false, "", ""},
        // "Appel" takes a formula.
        {"", "", "", 0, 4, "3*150", true, "", "450,00"},
        {"", "", "", 0, 4, "75,5", true, "", "75,50"},
    };
    for (const auto& c : cases) {
        // A new grid for each case, because an accepted value is written into the line and would
        // change what the next case owes.
        kvb::rents::AllocationGrid grid;
        grid.lines = {calledLine(c.appel, c.deja, c.ceRecu)};
        grid.lines[0].code.clear();
        kvb::rents::CellEditHost host;
        host.unallocated = c.unallocated;
        host.accountingDate = "15/06/2026";
        const CellCheck check = kvb::rents::CheckAllocationCell(grid, 0, c.col, c.typed, host);
        EXPECT_EQ(check.ok, c.ok) << c.typed;
        EXPECT_EQ(check.mes, QString::fromUtf8(c.mes)) << c.typed;
        // Column 3 writes ceRecu and column 4 writes appel. After a refusal only the answer is
        // checked, not the cell.
        if (c.ok)
            EXPECT_EQ(c.col == 3 ? grid.lines[0].ceRecu : grid.lines[0].appel, QString::fromUtf8(c.cell)) << c.typed;
    }
}

// The check also rewrites the label from the new amount: 200 of 500,00 is a part payment, hence
// "Acompte", and emptying the cell takes the prefix off again.
TEST(AllocationEditTest, AnAmountShowsItsPrefix)
{
    kvb::rents::AllocationGrid grid;
    grid.lines = {calledLine("500,00", "")};
    grid.prefix = {true, 0, kvb::rents::PrefixEntry(0)};
    ASSERT_TRUE(kvb::rents::CheckAllocationCell(grid, 0, 3, "200", {}).ok);
    EXPECT_EQ(grid.lines[0].lib, QString("Acompte") + QChar(0x00A0) + "s/Loyer 06/2026");
    ASSERT_TRUE(kvb::rents::CheckAllocationCell(grid, 0, 3, "", {}).ok);
    EXPECT_EQ(grid.lines[0].lib, "Loyer 06/2026");
}

TEST(AllocationEditTest, LabelsAndLeases)
{
    kvb::rents::AllocationGrid grid;
    grid.lines = {calledLine("", "")};
    grid.lines[0].origine = "3";
    kvb::rents::CellEditHost host;
    // Number and key of each lease the tenant may be given; an accepted number stores both in the
    // line.
    host.leases = {{"00042", 7}, {"00043", 8}};
    // A label of spaces counts as empty. An accepted one is stored trimmed.
    EXPECT_EQ(kvb::rents::CheckAllocationCell(grid, 0, 2, "  ", host).mes, "Le libellé est obligatoire !");
    EXPECT_TRUE(kvb::rents::CheckAllocationCell(grid, 0, 2, " Travaux ", host).ok);
    EXPECT_EQ(grid.lines[0].lib, "Travaux");
    const struct {
        const char* typed;
        bool ok;
        const char* mes;
        const char* bail;
        const char* key;
    } cases[] = {
        {"43", true, "", "00043", "8"},
        {"00000", true, "", "00000", "0"},
        {"0042", true, "", "00042", "7"},
        {"44", false, "Ce numéro de bail ne correspond pas à ce locataire ou n'existe pas !", "", ""},
        {"", false, "", "", ""},
    };
    // Typed numbers are padded to five digits before the lookup, so "43" finds 00043 and key 8.
    // "00000" is accepted without being in the list and gives key 0. An unknown number is refused
    // with a message, an empty one silently.
    for (const auto& c : cases) {
        const CellCheck check = kvb::rents::CheckAllocationCell(grid, 0, 0, c.typed, host);
        EXPECT_EQ(check.ok, c.ok) << c.typed;
        EXPECT_EQ(check.mes, QString::fromUtf8(c.mes)) << c.typed;
        if (c.ok) {
            EXPECT_EQ(grid.lines[0].bail, c.bail);
            EXPECT_EQ(grid.lines[0].leaseKey, c.key);
        }
    }
}

// A valid code is a known prefix, a two-digit month from 01 to 12, a slash and a four-digit year,
// with nothing after it. 1999 passes and 1998 does not.
TEST(AllocationEditTest, FarmCodes)
{
    const struct {
        const char* code;
        bool valid;
    } cases[] = {{"F03/2005", true}, {"TVA12/2026", true}, {"DB01/1999", true}, {"A06/2026", true}, {"F13/2005", false},
                 {"F03/1998", false}, {"X03/2005", false}, {"F3/2005", false}, {"F03/2005X", false}};
    for (const auto& c : cases)
        EXPECT_EQ(kvb::rents::IsFarmDueCode(c.code), c.valid) << c.code;
    kvb::rents::AllocationGrid grid;
    // With farm set, the code column follows the farm rule. Surrounding spaces are removed before
    // the check, as the stored code shows.
    grid.farm = true;
    grid.lines = {calledLine("", "")};
    EXPECT_EQ(kvb::rents::CheckAllocationCell(grid, 0, 1, "F13/2005", {}).mes, "Ce code n'est pas valide !");
    EXPECT_TRUE(kvb::rents::CheckAllocationCell(grid, 0, 1, " F03/2005 ", {}).ok);
    EXPECT_EQ(grid.lines[0].code, "F03/2005");
}

// One star takes the month of DTAPPEL and two stars that of DTNEXTAPPEL: June gives L06, July L07.
// A star alone leaves the whole code to askNature.
TEST_F(RentLeaseTest, RentCodesTakeTheMonthOfTheCurrentOrNextPeriod)
{
    const qint32 lease = addLease({.periodicite = 0, .terme = 1}, {lotA1});
    db.Execute("UPDATE BAIL SET DTAPPEL=?, DTNEXTAPPEL=? WHERE NUM=?", {QDate(2026, 6, 1), QDate(2026, 7, 1), lease});
    kvb::rents::AllocationGrid grid;
    grid.lines = {calledLine("", "")};
    // The dates are read from the lease in the database, so the line needs its real key in place
    // of the helper's "1".
    grid.lines[0].leaseKey = QString::number(lease);
    kvb::rents::CellEditHost host;
    qint32 askedFor = 0;
    host.askNature = [&askedFor](qint32 key) {
        askedFor = key;
        return QStringLiteral("C06");
    };
    const struct {
        const char* typed;
        bool ok;
        const char* code;
    } cases[] = {{"L*", true, "L06"}, {"L**", true, "L07"}, {"*", true, "C06"}, {"ZZ", false, ""}, {"", false, ""}};
    for (const auto& c : cases) {
        const CellCheck check = kvb::rents::CheckAllocationCell(grid, 0, 1, c.typed, host);
        EXPECT_EQ(check.ok, c.ok) << c.typed;
        if (c.ok)
            EXPECT_EQ(grid.lines[0].code, c.code) << c.typed;
        else
            EXPECT_EQ(check.mes, "Ce code n'est pas valide !") << c.typed;
    }
    // Proves that askNature was called, and with the key of the line's own lease.
    EXPECT_EQ(askedFor, lease);
}

} // namespace
} // namespace kvbtest
