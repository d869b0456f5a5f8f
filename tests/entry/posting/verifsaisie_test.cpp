/*
 * Runs kvb::VerifSaisie on posting grids and compares its answer: ok, a message, and the control
 * to go back to, given as a line index and a cell. The grids are built in memory, but the account
 * numbers they carry come from rows that PostingDbTest inserts, and some rules also depend on
 * preferences or balances written to that database. Tests typically start from an entry that
 * passes and change a cell, a grid mode or a preference. VerifSaisie can rewrite the grid it
 * receives, so a grid already checked may differ from the one built.
 */
#include "entry/posting/verifsaisie.h"
#include "tests/entry/postingdbfixture.h"

#include <array>
#include <gtest/gtest.h>

namespace {

using kvb::EntryCell;
using kvb::PostingGrid;

class VerifSaisieTest : public kvbtest::PostingDbTest {
protected:
    // Index 0 carries 100,00 on the client and index 1 carries -100,00 on the fees, so entry 1
    // sums to zero. The tests below reach the two lines by these indexes.
    PostingGrid saleGrid()
    {
        PostingGrid grid;
        addSaleEntry(grid, 1, "100,00");
        return grid;
    }
};

TEST_F(VerifSaisieTest, AnEmptyGridAndABalancedEntryPass)
{
    PostingGrid empty;
    EXPECT_TRUE(kvb::VerifSaisie(empty).ok);
    PostingGrid grid = saleGrid();
    EXPECT_TRUE(kvb::VerifSaisie(grid).ok);
}

TEST_F(VerifSaisieTest, EachRequiredCellInItsOrder)
{
    struct Case {
        std::function<void(PostingGrid&)> change;
        QString message;
        // Index 2 in the first two cases is one past the two entered lines: it stands for the row
        // still being typed, held in grid.typing.
        size_t line;
        EntryCell cell;
    };
    // A journal cell holding a single space counts as missing. So does an account number that is
    // set but matches no account, such as 99999, which gets the same message as 0.
    const std::vector<Case> cases{
        {[](PostingGrid& g) { g.typing.colLib = "RESTE"; }, "Veuillez valider la dernière ligne d'écriture !", 2,
         EntryCell::Label},
        {[](PostingGrid& g) { g.typing.colCpt = "7061"; }, "La dernière écriture est incomplète !", 2, EntryCell::Account},
        {[](PostingGrid& g) { g.lines[1].colJl = " "; }, "Le journal est obligatoire !", 1, EntryCell::Journal},
        {[](PostingGrid& g) { g.lines[0].numCpt = 0; }, "Le compte est obligatoire !", 0, EntryCell::Account},
        {[](PostingGrid& g) { g.lines[0].numCpt = 99999; }, "Le compte est obligatoire !", 0, EntryCell::Account},
        {[](PostingGrid& g) { g.lines[1].colMt.clear(); }, "Le montant est obligatoire !", 1, EntryCell::Amount},
        {[](PostingGrid& g) { g.lines[1].colLib.clear(); }, "Le libellé est obligatoire !", 1, EntryCell::Label},
        {[](PostingGrid& g) { g.lines[1].colJl = "12"; }, "Le journal de l'écriture ne peut pas varier", 1,
         EntryCell::Journal},
    };
    for (const Case& c : cases) {
        // A fresh grid for each case keeps one change, or a correction made by VerifSaisie, from
        // reaching the next case.
        PostingGrid grid = saleGrid();
        c.change(grid);
        const kvb::VerifResult result = kvb::VerifSaisie(grid);
        EXPECT_FALSE(result.ok) << c.message.toStdString();
        // Compared by its start, because the table may hold just the opening words, as in the case
        // of the varying journal.
        EXPECT_TRUE(result.message.startsWith(c.message)) << result.message.toStdString();
        EXPECT_EQ(result.control.line, c.line) << c.message.toStdString();
        EXPECT_EQ(result.control.cell, c.cell) << c.message.toStdString();
    }
}

TEST_F(VerifSaisieTest, TheGridIsMendedWhereTheMessageSays)
{
    PostingGrid grid = saleGrid();
    grid.lines[0].numCpt = 99999;
    // The answer is ignored here: what counts is the side effect, the account cell emptied when
    // its number is unknown.
    kvb::VerifSaisie(grid);
    EXPECT_TRUE(grid.lines[0].colCpt.isEmpty());

    // Rebuilt because the previous call changed the grid. This time the journal cell is put back
    // to 70 rather than emptied.
    grid = saleGrid();
    grid.lines[1].colJl = "12";
    kvb::VerifSaisie(grid);
    EXPECT_EQ(grid.lines[1].colJl, "70");
}

TEST_F(VerifSaisieTest, DebitCreditDisplayAcceptsACreditCellAlone)
{
    PostingGrid grid = saleGrid();
    grid.debitCredit = true;
    grid.lines[0].colMt.clear();
    grid.lines[0].colMt2 = "100,00";
    grid.lines[0].colLib.clear();
    // Positive here, unlike the -100,00 of saleGrid(): the column gives the side, so 100,00 in
    // each column balances.
    grid.lines[1].colMt = "100,00";
    EXPECT_TRUE(kvb::VerifSaisie(grid).ok);
}

TEST_F(VerifSaisieTest, AdvanceEntryTakesReceiptsChequesTransfersAndTheTransitAccount)
{
    PostingGrid grid;
    grid.advanceMode = true;
    grid.lines.push_back(line(1, "12", bank, "58000000", transit, "10,00", "VIREMENT", "X1"));
    EXPECT_TRUE(kvb::VerifSaisie(grid).ok);
    // Same journal, amount, label and piece as the line just accepted. Only the account differs,
    // so leaving 58000000 is what brings the refusal.
    grid.lines[0] = line(1, "12", bank, "4110-000123", client, "10,00", "VIREMENT", "X1");
    EXPECT_EQ(kvb::VerifSaisie(grid).message,
              "La saisie d'avance n'est autorisée que pour les reçus, chèques et virements !");
}

TEST_F(VerifSaisieTest, EdiTransferEntriesAreDebits)
{
    PostingGrid grid;
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "30,00", "VIR", "E"));
    EXPECT_TRUE(kvb::VerifSaisie(grid).ok); // one line is not looked at
    // The entry now totals 30,00 - 10,00 = 20,00, a positive sum, which is refused. The control
    // points to the entry's first line, not to the one just added.
    grid.lines.push_back(line(1, "12", bank, "4110-000124", client2, "-10,00", "VIR", "E"));
    const kvb::VerifResult result = kvb::VerifSaisie(grid);
    EXPECT_TRUE(result.message.startsWith("Le total d'une écriture de virement CDCNet-EDI"));
    EXPECT_EQ(result.control.line, 0u);
}

TEST_F(VerifSaisieTest, AlwaysBalancedJournalsWhenBalancedBefore)
{
    kvb::WritePref(kvb::Pref(66), "/70/");
    // A journal listed in the preference may be out by 0,01 but not by 0,02.
    for (const auto& [amount, ok] : std::vector<std::pair<QString, bool>>{{"0,01", true}, {"0,02", false}}) {
        PostingGrid grid;
        grid.lines.push_back(line(1, "70", sales, "70610000", fees, amount, "ECART"));
        const kvb::VerifResult result = kvb::VerifSaisie(grid);
        EXPECT_EQ(result.ok, ok) << amount.toStdString();
        if (!ok)
            EXPECT_EQ(result.message, "Le journal 70 n'est pas soldé dans l'écriture 1 !");
    }
    // The journal account now has a balance before the entry, so the rule no longer applies and
    // the 0,02 refused above passes.
    db.Execute("UPDATE CPT SET CREDIT=5 WHERE NUM=?", {sales});
    PostingGrid grid;
    grid.lines.push_back(line(1, "70", sales, "70610000", fees, "0,02", "ECART"));
    EXPECT_TRUE(kvb::VerifSaisie(grid).ok);
}

TEST_F(VerifSaisieTest, TheBalancedJournalsListIsReadWhateverItsSeparators)
{
    // Comma, semicolon and stray spaces are mixed on purpose, with 70 in the middle. The amount is
    // 0,02 because 0,01 would pass even with the journal recognised.
    kvb::WritePref(kvb::Pref(66), "41, 70 ;42");
    PostingGrid grid;
    grid.lines.push_back(line(1, "70", sales, "70610000", fees, "0,02", "ECART"));
    EXPECT_EQ(kvb::VerifSaisie(grid).message, "Le journal 70 n'est pas soldé dans l'écriture 1 !");
}

TEST_F(VerifSaisieTest, OneCurrencyPerEntryButForTheConversionDifference)
{
    const QString refusal = "Le devise de l'écriture ne peut pas varier au cours d'une même écriture !";
    struct Case {
        const char* name;
        QString firstLabel;
        QString secondLabel;
        QString secondAccount;
        bool refused;
    };
    const std::vector<Case> cases{
        {"both in the books' currency", "VENTE", "VENTE", "70610000", false},
        {"both in the other currency", "E15,24/VENTE", "E15,24/VENTE", "70610000", false},
        {"one in each", "E15,24/VENTE", "VENTE", "70610000", true},
        {"the difference on 668800", "E15,24/VENTE", "ARRONDI", "668800", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostingGrid grid;
        addSaleEntry(grid, 1, "100,00");
        grid.lines[0].colLib = c.firstLabel;
        grid.lines[1].colLib = c.secondLabel;
        // Only the text of the account cell changes; numCpt stays that of the fees account.
        grid.lines[1].colCpt = c.secondAccount;
        const kvb::VerifResult result = kvb::VerifSaisie(grid);
        // Looks for this one refusal and nothing else: a case marked false does not assert that
        // the grid as a whole is accepted.
        EXPECT_EQ(result.message == refusal, c.refused) << result.message.toStdString();
        if (c.refused) {
            // The first line sets the currency of the entry, so the control falls on the second,
            // which departs from it.
            EXPECT_EQ(result.control.line, 1u);
            EXPECT_EQ(result.control.cell, EntryCell::Amount);
        }
    }
}

TEST_F(VerifSaisieTest, TheTransitAccountBalancesOutsideAdvanceEntry)
{
    PostingGrid grid;
    grid.lines.push_back(line(1, "12", bank, "58000000", transit, "10,00", "VIREMENT", "R"));
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "-10,00", "VIREMENT", "R"));
    // The entry sums to zero, 10,00 - 10,00, yet 58000000 alone keeps 10,00. Balancing the entry
    // is therefore not enough outside advance mode, while the same lines pass once advanceMode is
    // set.
    EXPECT_EQ(kvb::VerifSaisie(grid).message, "Le compte 58000000 n'est pas soldé !");
    grid.advanceMode = true;
    EXPECT_TRUE(kvb::VerifSaisie(grid).ok);
}

TEST_F(VerifSaisieTest, AReceiptAndItsCheques)
{
    // A label with an other-currency head counts in that currency, its cheques too.
    struct Case {
        QString label;
        std::array<QString, 4> cheques;
        QString message;
    };
    // In the first case 60,00 + 30,00 = 90,00 falls short of 100,00, and a further cheque of 10,00
    // settles it. With the E15,24 head the cheques are held against 15,24 instead, although the
    // amount cell still reads 100,00.
    const std::vector<Case> cases{
        {"REGLEMENT", {"", "60,00", "30,00", ""},
         "Le total de l'écriture n°1 est de 100,00 FRF alors que le total des chèques reçus est de 90,00 FRF !"},
        {"REGLEMENT", {"", "60,00", "30,00", "10,00"}, ""},
        {"E15,24/REGLEMENT", {"", "15,00", "", ""},
         "Le total de l'écriture n°1 est de 15,24 EUR alors que le total des chèques reçus est de 15,00 EUR !"},
        {"E15,24/REGLEMENT", {"", "15,24", "", ""}, ""},
    };
    // One grid serves all the cases, since each pass overwrites both the label and the whole
    // cheque array.
    PostingGrid grid;
    grid.lines.push_back(line(1, "12", bank, "4110-000123", client, "100,00", "REGLEMENT", "R"));
    grid.lines[0].sMode = "CHEQUE";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString() + " " + c.cheques[3].toStdString());
        grid.lines[0].colLib = c.label;
        grid.lines[0].sChqMt = c.cheques;
        const kvb::VerifResult result = kvb::VerifSaisie(grid);
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(result.ok, c.message.isEmpty());
    }

    // The cheques keep the 15,24 of the last case, which no longer matches 100,00. The message
    // expected is nevertheless the one on the payment mode.
    grid.lines[0].colLib = "REGLEMENT";
    kvb::WritePref(kvb::Pref(65), "12");
    grid.lines[0].sMode = "ESPECES";
    EXPECT_TRUE(kvb::VerifSaisie(grid).message.startsWith(
        "Le mode de paiement d'un reçu sur le journal 12 doit obligatoirement être 'Chèque' !\n"));
}

TEST_F(VerifSaisieTest, CellChecksOfTheWindowAreAsked)
{
    PostingGrid grid = saleGrid();
    kvb::VerifCellChecks checks;
    checks.compatible = [](const kvb::PostingLine& line, QString& message) {
        message = "Incompatible";
        return line.colCpt != "70610000";
    };
    const kvb::VerifResult result = kvb::VerifSaisie(grid, checks);
    EXPECT_EQ(result.message, "Incompatible");
    EXPECT_EQ(result.control.line, 1u);
    checks.compatible = {};
    checks.validAmount = [](size_t line) { return line == 0; };
    EXPECT_EQ(kvb::VerifSaisie(grid, checks).control.cell, EntryCell::Amount);
}

} // namespace
