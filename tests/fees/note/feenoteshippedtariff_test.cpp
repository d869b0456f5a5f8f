// The emolument of a sale priced from the tariff a new office's year is made with, against the
// figure worked by hand from the published scale of each vintage.
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feenote.h"
#include "tests/schema/newyearfixture.h"

#include <gtest/gtest.h>

namespace {

using kvb::FeeCol;

using ShippedTariffSaleTest = kvbtest::NewYearTest;

// The quantity cell carries the sale price and the series cell the article number, while the price
// cell holds a text instead of a unit price, so the total has to come from the article's scale.
TEST_F(ShippedTariffSaleTest, ASaleOf200000IsPricedByTheScaleOfItsDeedDate)
{
    struct SaleCase {
        const char* deedDate;
        int millesime;
        const char* emolument;
    };
    const SaleCase cases[] = {
        // 6 500 × 3,945 % + 10 500 × 1,627 % + 43 000 × 1,085 % + 140 000 × 0,814 %
        // = 256,425 + 170,835 + 466,55 + 1 139,60
        {"15/06/2018", 1, "2 033,41"},
        // 6 500 × 3,870 % + 10 500 × 1,596 % + 43 000 × 1,064 % + 140 000 × 0,799 %
        // = 251,55 + 167,58 + 457,52 + 1 118,60
        {"15/06/2022", 2, "1 995,25"},
    };
    for (const SaleCase& sale : cases) {
        // A new note for each sale keeps the tariff and the line of the previous case out of the
        // next one.
        kvb::FeeNote note;
        note.header.lignesChargees = true;
        note.header.decreeOption = 0;
        note.header.deedDate = QLatin1String(sale.deedDate);
        note.SetMillesimeTarif();
        // Stops the test if the deed date picked another tariff, since the emolument would then be
        // compared with the wrong scale.
        ASSERT_EQ(note.header.millesime, sale.millesime) << sale.deedDate;
        const int row = note.InsertRow(1);
        note.SetCell(row, FeeCol::Compte, QStringLiteral("70620100"));
        note.SetCell(row, FeeCol::Nature, QStringLiteral("Vente"));
        note.SetCell(row, FeeCol::Qte, QStringLiteral("200000"));
        note.SetCell(row, FeeCol::Serie, QStringLiteral("54"));
        note.SetCell(row, FeeCol::Prix, QStringLiteral("(selon barême)"));
        // CalculLine is given no row: it works on the current one, which must be set first.
        note.SetCurrentRow(row);
        kvb::CalculLine(note, false);
        EXPECT_EQ(note.Cell(row, FeeCol::Total), QLatin1String(sale.emolument)) << sale.deedDate;
    }
}

} // namespace
