/*
 * Exercises the fee note as a grid: where a new line goes, how lines are numbered, how sums for
 * tax formulas are taken and how the deed date picks the tariff. GetNewPos only proposes a row and
 * moves the note's group counters; the caller then inserts the row and writes its account. Sums
 * depend on the current row, so the tests set it before asking for one.
 */
#include "fees/note/feenote.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

// The cases build on one another: every line is inserted before the next is placed, so a row
// depends on all the cases above it. The VAT line placed at row 3 is pushed to 4 by the
// disbursement and to 5 by the fee line, which is why the charge then gets row 5. Reordering or
// removing a case changes the rows expected after it.
TEST_F(FeeNoteTest, LinesGoToTheirGroup)
{
    PutPref(db, kvb::Pref::ProfitsExceptionnels, QStringLiteral("77100000"));
    const struct {
        const char* account;
        const char* templateFile;
        int row;
        int colourClass;
    } cases[] = {
        {"44210000", "vente.can", 1, 1},  // duties
        {"70620100", "vente.can", 2, 3},  // emoluments
        {"44570000", "vente.can", 3, 5},  // VAT
        {"47100000", "vente.can", 2, 2},  // disbursements
        {"70641000", "vente.can", 4, 4},  // fees among the other accounts
        {"62500000", "vente.can", 5, 3},  // a charge just above the VAT line already placed
        {"70612000", "vente.can", 5, 3},  // formalities
        {"70800000", "vente.can", 3, 2},  // a 708 disbursement
        {"70800000", "remcli.can", 7, 3}, // a 708 formality of a refund to the client
        {"77100000", "remcli.can", 5, 3}, // exceptional profits among the emoluments
        {"75800000", "remcli.can", 10, 2},
        {"44571000", "remcli.can", 12, 5},
    };
    for (const auto& c : cases) {
        const kvb::FeeNote::Placement placed = note.GetNewPos(QString::fromLatin1(c.account), QString::fromLatin1(c.templateFile));
        EXPECT_EQ(placed.row, c.row) << c.account << " " << c.templateFile;
        EXPECT_EQ(placed.colourClass, c.colourClass) << c.account << " " << c.templateFile;
        note.SetCell(note.InsertRow(placed.row), FeeCol::Compte, QString::fromLatin1(c.account));
    }
}

// A probe with GetNewPos moves the counters though no line is inserted. recalculeNEXT rebuilds
// them from the lines really in the grid, so the same account must get the same row again.
TEST_F(FeeNoteTest, CountersReplayedOverTheLinesPlaceTheNextLineAlike)
{
    for (const char* account : {"70620100", "44570000", "47100000", "62500000", "70641000", "44210000", "70800000"}) {
        const kvb::FeeNote::Placement placed = note.GetNewPos(QString::fromLatin1(account), u"vente.can"_qs);
        note.SetCell(note.InsertRow(placed.row), FeeCol::Compte, QString::fromLatin1(account));
    }
    for (const char* account : {"70611000", "62600000", "44571000"}) {
        const int next = note.GetNewPos(QString::fromLatin1(account), u"vente.can"_qs).row;
        note.recalculeNEXT();
        EXPECT_EQ(note.GetNewPos(QString::fromLatin1(account), u"vente.can"_qs).row, next) << account;
        // Drops the count left by the second probe, so the next account starts from the inserted
        // lines alone.
        note.recalculeNEXT();
    }
}

TEST_F(FeeNoteTest, WithoutVatLineAChargeGoesAtTheVatPlace)
{
    EXPECT_EQ(note.GetNewPos(u"70620100"_qs, u"X.CAN"_qs).row, 1);
    // No row was inserted after the first call, yet the charge gets row 2: GetNewPos had already
    // counted the emolument.
    EXPECT_EQ(note.GetNewPos(u"62500000"_qs, u"X.CAN"_qs).row, 2);
}

TEST_F(FeeNoteTest, LinesAreNumberedOnTwoDigits)
{
    for (int i = 0; i < 100; ++i)
        Line("70641000", "Honoraires", "1");
    note.RenumLignes(1);
    EXPECT_EQ(note.Cell(1, FeeCol::Num), u"01"_qs);
    EXPECT_EQ(note.Cell(99, FeeCol::Num), u"99"_qs);
    // Only the last two digits are kept, so row 100 reads 00.
    EXPECT_EQ(note.Cell(100, FeeCol::Num), u"00"_qs);
    EXPECT_EQ(kvb::FeeColumnHeaders().size(), kvb::kFeeColCount);
    EXPECT_EQ(kvb::FeeColumnHeaders().at(6), u"Coeff./Prix"_qs);
}

TEST_F(FeeNoteTest, SumsLeaveTheCurrentLineOut)
{
    PutPref(db, kvb::Pref(424), QStringLiteral("70961"));
    const struct {
        const char* account;
        const char* total;
        const char* invoiced;
    } lines[] = {
        {"70620100", "1 000,00", "400,00"}, {"70641000", "200,00", ""}, {"70900000", "-50,00", ""},
        {"70964000", "-30,00", ""},         {"70961000", "-20,00", ""}, {"44570000", "240,00", ""},
    };
    for (const auto& line : lines) {
        const int row = Line(line.account, "x", "");
        note.SetCell(row, FeeCol::Total, QString::fromUtf8(line.total));
        note.SetCell(row, FeeCol::Mt, QString::fromUtf8(line.invoiced));
    }
    // Row 6 is the VAT line, so its 240 stays out of every sum below, and the sum for root 445 is
    // 0.
    note.SetCurrentRow(6);
    const struct {
        kvb::TaxeFormulaLines::Sum kind;
        const char* root;
        double sum;
    } cases[] = {
        {kvb::TaxeFormulaLines::Sum::Tot, "706", 800},   {kvb::TaxeFormulaLines::Sum::Cum, "706", 1200},
        {kvb::TaxeFormulaLines::Sum::Tot, "709", -100},  {kvb::TaxeFormulaLines::Sum::Tot709, "709", -50},
        {kvb::TaxeFormulaLines::Sum::Cum, "", 1100},     {kvb::TaxeFormulaLines::Sum::Cum, "445", 0},
    };
    // Tot takes off what is already invoiced and Cum does not: for 706, 1000 - 400 + 200 = 800
    // against 1200. Tot709 keeps only the -50 of 70900000, leaving out 70964000 and the 70961000
    // line whose root is in preference 424. An empty root takes every account: 1200 - 100 = 1100.
    for (const auto& c : cases)
        EXPECT_NEAR(note.SumLines(c.kind, QString::fromLatin1(c.root)), c.sum, 1e-9) << c.root;
    EXPECT_NEAR(kvb::EvalTaxeFormula(u"TOT709"_qs, &note, QString()), -50, 1e-9);
    // With the emolument line current, the VAT line counts again and 706 is left with the 200 of
    // the fee line.
    note.SetCurrentRow(1);
    EXPECT_NEAR(note.SumLines(kvb::TaxeFormulaLines::Sum::Cum, u"445"_qs), 240, 1e-9);
    EXPECT_NEAR(note.SumLines(kvb::TaxeFormulaLines::Sum::Tot, u"706"_qs), 200, 1e-9);
}

TEST_F(FeeNoteTest, TariffAndComputationCaption)
{
    EXPECT_EQ(note.ComputationTabCaption(), u"Calculs"_qs);
    Tariff(0, "15/03/2016");
    EXPECT_EQ(note.header.millesime, 0);
    EXPECT_EQ(note.ComputationTabCaption(), u"Calculs (suivant décret du 8 mars 1978)"_qs);
    Tariff(0, "02/02/2021");
    EXPECT_EQ(note.ComputationTabCaption(), u"Calculs (suivant décret du 28 février 2020)"_qs);
}

} // namespace
