// A cell typed in the fee grid: its check and what the cell holds once committed.
#include "core/settings/globalsettings.h"
#include "fees/note/lines/feecelledit.h"
#include "tests/core/currencysettingsguard.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/qstringprint.h"

namespace {

using kvb::FeeCol;

class FeeCellEditTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        note.header.sansAlerteSolde = true; // the balance warning is the balance check's
    }
    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        FeeNoteTest::TearDown();
    }
};

TEST_F(FeeCellEditTest, TheQuantityIsComputedFormattedOrConvertedFromTheOtherCurrency)
{
    Tariff(2, "15/03/2015");
    const kvbtest::CurrencySettingsGuard currencies;
    // Euro books ("F", francs times 1/6,55957) and franc books ("E", euros times 6,55957).
    const struct {
        bool euros;
        const char* account;
        const char* typed;
        const char* held;
    } cases[] = {
        {true, "70640000", "2+3", "5"},          // an expression
        {true, "70640000", "1200", "1 200"},     // a whole number
        {true, "70640000", "12,5", "12,50"},     // an amount
        {true, "70640000", "-123,45", "-123,45"},
        {true, "70640000", "0", "0"},            // nought stays as typed
        {true, "70640000", "1000F", "152,45"},   // francs converted
        {true, "70640000", "1000f", "152,45"},
        {true, "70640000", "12,5F", "1,91"},
        {true, "70640000", "F1000", "F1000"},    // a text beginning with the letter reads 0: as typed
        {true, "70620000", "1000F", "152"},      // proportional bases are whole
        {false, "70640000", "100E", "655,96"},        // euros converted into francs
        {false, "70640000", "100e", "655,96"},
        {false, "70640000", "E100", "655,96"},        // "E" is no exponent: the amount after the letter
        {false, "70620000", "1000E", "6 560"},
        {false, "70640000", "1000F", "1 000"},        // the euro books' letter is no letter here
    };
    for (const auto& c : cases) {
        kvbtest::CurrencySettingsGuard::books(c.euros);
        note.Clear();
        const int row = Line(c.account, "Ligne", "");
        kvb::CommitFeeCell(note, row, FeeCol::Qte, QString::fromLatin1(c.typed));
        EXPECT_EQ(note.Cell(row, FeeCol::Qte), QString::fromUtf8(c.held)) << c.euros << " " << c.account << " " << c.typed;
    }
}

TEST_F(FeeCellEditTest, AChangedQuantityRecomputesTheLineAndMarksTheNote)
{
    Tariff(2, "15/03/2015");
    const int row = Line("70640000", "Frais", "", "", "26,92");
    note.header.modif = false;
    EXPECT_TRUE(kvb::CommitFeeCell(note, row, FeeCol::Qte, QStringLiteral("2")));
    EXPECT_EQ(Total(row), QStringLiteral("53,84"));
    EXPECT_TRUE(note.header.modif);
    note.header.modif = false;
    EXPECT_FALSE(kvb::CommitFeeCell(note, row, FeeCol::Qte, QStringLiteral(" 2 ")));
    EXPECT_FALSE(note.header.modif) << "the same value changes nothing";
}

TEST_F(FeeCellEditTest, TheChecksOfTheLabelTheQuantityAndTheSeries)
{
    Tariff(2, "15/03/2015");
    const int row = Line("70620000", "Vente", "");
    kvb::FeeCellCheck check = kvb::ValidFeeCell(note, row, FeeCol::Nature, QStringLiteral("  "));
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, QStringLiteral("Complétez obligatoirement la \"Nature\""));
    EXPECT_EQ(kvb::ValidFeeCell(note, row, FeeCol::Qte, QStringLiteral("*")).text, QStringLiteral("1"));
    check = kvb::ValidFeeCell(note, row, FeeCol::Serie, QStringLiteral("spb"));
    EXPECT_TRUE(check.accepted);
    EXPECT_EQ(check.text, QStringLiteral("SPB"));
    check = kvb::ValidFeeCell(note, row, FeeCol::Serie, QStringLiteral("3"));
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.message, QStringLiteral("La série \"3S\" n'existe pas !"));
    // A typed quote is a bound value.
    EXPECT_FALSE(kvb::ValidFeeCell(note, row, FeeCol::Serie, QStringLiteral("X'Y")).accepted);
    // The series are those of the 1978 decree only.
    Tariff(1, "15/03/2017");
    EXPECT_TRUE(kvb::ValidFeeCell(note, row, FeeCol::Serie, QStringLiteral("3")).accepted);
}

} // namespace
