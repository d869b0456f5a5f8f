/*
 * Checks how a fee line's cells become its amount, and how VAT and levy lines follow the sum of
 * the fees. CalculLine works on the current row and, when asked, goes on to the dependent lines;
 * CalculExit recomputes those dependent lines by itself. The tariff has to be set first, since the
 * same cells give other amounts under another decree. Amounts are compared as the formatted text
 * of the total cell, where empty means that nothing was computed.
 */
#include "fees/note/lines/feelinecompute.h"
#include "fees/note/feetotals.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::FeeCol;
using kvbtest::FeeNoteTest;

// One line as typed in the grid, every cell as text, with the total expected from it.
struct LineCase {
    const char* account;
    const char* label;
    const char* quantity;
    const char* series;
    const char* price;
    const char* minimum;
    const char* total;
};

class FeeLineComputeTest : public FeeNoteTest {
protected:
    // Each case stands alone as row 1 of an emptied note. The header survives the clearing, so a
    // tariff, template or flag set by the test holds for all its cases.
    void Expect(const LineCase* cases, size_t count)
    {
        for (size_t i = 0; i < count; ++i) {
            const LineCase& c = cases[i];
            note.Clear();
            note.SetCurrentRow(Line(c.account, c.label, c.quantity, c.series, c.price, c.minimum));
            kvb::CalculLine(note, false);
            EXPECT_EQ(Total(1), QString::fromUtf8(c.total))
                << c.account << " " << c.label << " " << c.quantity << " " << c.series << " " << c.price;
        }
    }
};

TEST_F(FeeLineComputeTest, LinesOfThe2020Tariff)
{
    Tariff(0, "15/06/2022");
    // The tariff comes from the date here, and every amount below depends on it, so the test stops
    // if another one was chosen.
    ASSERT_EQ(note.header.millesime, 2);
    // The 41 scale takes 1 % of the base: 1 000 gives 10,00, while 100 is raised to 500 and gives
    // 5,00. The price multiplies the quantity on fixed lines, 2 x 230,77 = 461,54, but not on
    // 7068. The "5*UV" minimum is worth 19,50 and replaces a smaller amount of 5,00 where it
    // applies.
    const LineCase cases[] = {
        // A scale on the base of the sale: 6 500 x 3,870 % + 10 500 x 1,596 % + 43 000 x 1,064 %
        // + 90 000 x 0,799 % = 251,55 + 167,58 + 457,52 + 719,10.
        {"70620100", "Vente", "150000", "40", "(selon barême)", "", "1 595,75"},
        // A typed emolument replaces the scale.
        {"70620100", "Vente", "150000", "40", "1500", "", "1 500,00"},
        // The minimum of a 500 base.
        {"70620200", "Mainlevée", "1000", "41", "(selon barême)", "", "10,00"},
        {"70620200", "Mainlevée", "100", "41", "(selon barême)", "", "5,00"},
        // Fixed, typed by hand, formality.
        {"70611000", "Procuration", "2", "42", "230,77", "", "461,54"},
        {"70611000", "Acte divers", "1", "43", "150", "", "150,00"},
        {"70611000", "Acte divers", "1", "43", "", "", ""},
        {"70612000", "Copies", "3", "44", "26,92", "", "80,76"},
        // No quantity, nothing computed.
        {"70620100", "Vente", "", "40", "(selon barême)", "", ""},
        // The capping line carries its amount.
        {"70620190", "Ecrêtement", "", "", "-150", "", "-150,00"},
        // A negative quantity gives a negative line.
        {"70641000", "Honoraires", "-2", "", "100", "", "-200,00"},
        {"70641000", "Acte en Brevet", "7", "", "100", "", "500,00"},
        // 7068: the price is an amount.
        {"70680000", "Débours", "3", "", "150", "", "150,00"},
        // The minimum column, except on 706 accounts of these tariffs and guarantees.
        {"47100000", "Frais", "1", "", "5", "5*UV", "19,50"},
        {"47100000", "Caution", "1", "", "5", "5*UV", "5,00"},
        {"70641000", "Frais", "1", "", "5", "5*UV", "5,00"},
        {"44570000", "TVA", "TOT706", "", "TVA", "", ""},
    };
    Expect(cases, std::size(cases));
}

TEST_F(FeeLineComputeTest, LinesOfThe1978Decree)
{
    Tariff(2, "15/06/2003");
    // The price is here a coefficient on the scale, and without one nothing is computed. 7068
    // multiplies by the quantity, 3 x 150 = 450, unlike under the later tariffs. The duty is 1
    // 234,56 x 0,05 = 61,728, shown as 62,00; the same line dated 2001 keeps its cents, 61,73.
    const LineCase cases[] = {
        {"70620100", "Vente", "100000", "NEGO", "2", "", "7 286,75"},
        {"70620100", "Vente", "100000", "NEGO", "", "", ""},
        // A coefficient above 10 is the amount itself.
        {"70620100", "Vente", "1000", "", "25", "", "25,00"},
        {"70680000", "Débours", "3", "", "150", "", "450,00"},
        {"70612000", "Formalité", "1", "", "5", "5*UV", "19,50"},
        // Duties in whole euros from 2002 on.
        {"44220000", "Salaire", "1234,56", "", "0,05", "", "62,00"},
        {"44211000", "Droits", "1234,56", "", "", "", "1 234,56"},
    };
    Expect(cases, std::size(cases));
    Tariff(2, "15/06/2001");
    const LineCase before2002[] = {{"44220000", "Salaire", "1234,56", "", "0,05", "", "61,73"}};
    Expect(before2002, std::size(before2002));
}

TEST_F(FeeLineComputeTest, EmolumentsOfYearsUpTo2001AreInWholeUnits)
{
    db.Execute("UPDATE PREF SET PREF='31/12/2001' WHERE NUM=2");
    // Installed again after the preference has changed, and before any line is computed, so that
    // the computation works with the new date.
    kvb::InstallMainDb(db);
    Tariff(2, "15/06/2001");
    // The proportional emolument of 10 001 comes out as a whole 500,00, while the fees of 100,4
    // keep their decimals.
    const LineCase cases[] = {{"70620100", "Vente", "10001", "NEGO", "1", "", "500,00"},
                              {"70641000", "Honoraires", "1", "", "100,4", "", "100,40"}};
    Expect(cases, std::size(cases));
}

TEST_F(FeeLineComputeTest, ParticipationToAFellowOfficeIsNegated)
{
    Tariff(0, "15/06/2022");
    note.header.templateName = u"NOT2"_qs;
    note.header.cptNotaire = true;
    const LineCase cases[] = {{"70641000", "Honoraires", "1", "", "100", "", "-100,00"}};
    Expect(cases, std::size(cases));
}

TEST_F(FeeLineComputeTest, PostedCappingFreezesArticleLines)
{
    Tariff(0, "15/06/2022");
    note.header.ecretStade = 3;
    note.SetCurrentRow(Line("70620100", "Vente", "150000", "40", "(selon barême)"));
    // A figure the scale would not give, since this base comes to 1 595,75. Finding it again shows
    // that the line was not recomputed, though the note's total was refreshed from it.
    note.SetCell(1, FeeCol::Total, u"999,00"_qs);
    kvb::CalculLine(note, true);
    EXPECT_EQ(Total(1), u"999,00"_qs);
    EXPECT_EQ(note.totals.totalText, u"999,00"_qs);
}

TEST_F(FeeLineComputeTest, DependentLinesFollowTheSums)
{
    Tariff(0, "15/06/2022");
    Variable("CRP", "0.04", "01/01/2000");
    const int sale = Line("70620100", "Vente", "1", "", "");
    // Set by hand on a line without price. With the 500 of the current line the fees come to 1
    // 500, so normal VAT is 20 % = 300 and the levy 0.04 x 1 500 = 60, negative. Reduced VAT gives
    // 150 and no levy.
    note.SetCell(sale, FeeCol::Total, u"1 000,00"_qs);
    const int fee = Line("70641000", "Honoraires", "1", "", "500");
    const int vat = Line("44570000", "TVA", "TOT706", "", "TVA");
    const int levy = Line("70961000", "Remise", "TOT706", "", "-CRP");
    note.SetCurrentRow(fee);
    const struct {
        kvb::FeeVatType type;
        const char* variable;
        const char* vat;
        const char* levy;
    } cases[] = {
        {kvb::FeeVatType::Normal, "TVA", "300,00", "-60,00"},
        {kvb::FeeVatType::Reduced, "TVAR", "150,00", ""},
        {kvb::FeeVatType::Zero, "TVAI", "", ""},
    };
    for (const auto& c : cases) {
        note.header.vatType = c.type;
        EXPECT_EQ(kvb::GetVarTVAType(note), QString::fromLatin1(c.variable));
        kvb::CalculLine(note, true);
        EXPECT_EQ(Total(vat), QString::fromLatin1(c.vat)) << c.variable;
        EXPECT_EQ(Total(levy), QString::fromLatin1(c.levy)) << c.variable;
        // Computing the dependent lines must leave the user's row current.
        EXPECT_EQ(note.CurrentRow(), fee);
    }
    // Without loaded lines the dependent lines stay as they are.
    note.header.lignesChargees = false;
    // The zero rate left the VAT line empty. Back at the normal rate it would show 300,00 if it
    // were recomputed, so an empty cell proves that it was not touched.
    note.header.vatType = kvb::FeeVatType::Normal;
    kvb::CalculLine(note, true);
    EXPECT_EQ(Total(vat), QString());
}

TEST_F(FeeLineComputeTest, WhatIsLeftOfAnInvoicedSum)
{
    Tariff(0, "15/06/2022");
    const int sale = Line("70620100", "Vente", "1", "", "");
    const int vat = Line("44570000", "TVA", "TOT706", "", "TVA");
    // The VAT line holds the VAT already invoiced plus 20 % of what is left of the fees. For 1
    // 000,05 with 1 000,00 invoiced, 0,05 is left and gives 0,01. The lone 0,04 would round to
    // 0,01 as well, but counts as nothing.
    const struct {
        const char* saleTotal;
        const char* saleInvoiced;
        const char* vatInvoiced;
        bool reversal;
        const char* vat;
    } cases[] = {
        {"0,04", "", "", false, ""},                   // a rounding residue of nothing
        {"1 000,05", "1 000,00", "", false, "0,01"},   // the rest of a real sum
        {"1 000,00", "1 000,00", "200,00", false, "200,00"},
        {"1 000,00", "1 000,00", "200,00", true, ""}, // a reversal leaves nothing to invoice
    };
    for (const auto& c : cases) {
        note.SetCell(sale, FeeCol::Total, QString::fromUtf8(c.saleTotal));
        note.SetCell(sale, FeeCol::Mt, QString::fromUtf8(c.saleInvoiced));
        note.SetCell(vat, FeeCol::Mt, QString::fromUtf8(c.vatInvoiced));
        note.header.contrePassation = c.reversal;
        kvb::CalculExit(note);
        EXPECT_EQ(Total(vat), QString::fromUtf8(c.vat)) << c.saleTotal << " " << c.reversal;
    }
}

TEST_F(FeeLineComputeTest, ParticipationVatLinesTakeTheFeesBase)
{
    Tariff(0, "15/06/2022");
    note.header.templateName = u"ACCNOT2"_qs;
    const int sale = Line("70620100", "Vente", "1", "", "");
    note.SetCell(sale, FeeCol::Total, u"100,00"_qs);
    // The quantity is left empty on purpose: CalculExit has to write TOT706 there before it can
    // take 20 % of the 100,00.
    const int vat = Line("44570000", "TVA", "", "", "TVA");
    kvb::CalculExit(note);
    EXPECT_EQ(note.Cell(vat, FeeCol::Qte), u"TOT706"_qs);
    EXPECT_EQ(Total(vat), u"20,00"_qs);
}

TEST_F(FeeLineComputeTest, AutomaticBaseOfTheFirstSale)
{
    // A note without lines has no base. Afterwards the 4710 line is passed over, and the first
    // sale's quantity is taken alone, not added to the second.
    EXPECT_EQ(kvb::GetBaseSPB(note), QString());
    Line("47100000", "Frais", "12");
    Line("70620100", "Vente", "150000");
    Line("70620200", "Vente", "20000");
    EXPECT_EQ(kvb::GetBaseSPB(note), u"150000"_qs);
}

} // namespace
