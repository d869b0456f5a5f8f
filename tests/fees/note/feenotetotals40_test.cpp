// Whole notes of 40 lines under each tariff, computed line by line as typing does, against totals
// worked by hand.
#include "fees/note/lines/feelinecompute.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvbtest::FeeNoteTest;

class FortyLineNoteTest : public FeeNoteTest {
protected:
    // The same note under the 2016 and 2020 tariffs: ten sales of 60000 + 10000 k, ten fixed
    // emoluments of k times 230,77, ten fees of 100 k, eight formalities of k times 26,92, the VAT
    // on every 706 line and a disbursement of 12,50.
    void ArticleNote()
    {
        for (int k = 1; k <= 10; ++k)
            Line("70620100", "Vente", QByteArray::number(60000 + 10000 * k), "40", "(selon barême)");
        for (int k = 1; k <= 10; ++k)
            Line("70611000", "Procuration", QByteArray::number(k), "42", "230,77");
        for (int k = 1; k <= 10; ++k)
            Line("70641000", "Honoraires", "1", "", QByteArray::number(100 * k));
        for (int k = 1; k <= 8; ++k)
            Line("70612000", "Copies", QByteArray::number(k), "44", "26,92");
        Line("44570000", "TVA", "TOT706", "", "TVA");
        Line("47100000", "Frais", "1", "", "12,5");
    }

    void ComputeEveryLine()
    {
        ASSERT_EQ(note.RowCount(), 40);
        for (int row = 1; row <= note.RowCount(); ++row) {
            note.SetCurrentRow(row);
            kvb::CalculLine(note, true);
        }
    }

    void Line(const char* account, const char* label, const QByteArray& quantity, const char* series, const QByteArray& price)
    {
        FeeNoteTest::Line(account, label, quantity.constData(), series, price.constData());
    }
};

TEST_F(FortyLineNoteTest, UnderThe2020Tariff)
{
    Tariff(0, "15/06/2022");
    ArticleNote();
    ComputeEveryLine();
    // Sales: 6500 x 3,870 % + 10500 x 1,596 % + 43000 x 1,064 % = 251,55 + 167,58 + 457,52 = 876,65,
    // plus 10000 x 0,799 % = 79,90 a step: 8 766,50 + 79,90 x 55 = 13 161,00.
    EXPECT_EQ(Total(1), u"956,55"_qs);
    EXPECT_NEAR(note.totals.proportional, 8766.50 + 79.90 * 55, 0.001);
    EXPECT_NEAR(note.totals.formalities, 230.77 * 55 + 26.92 * 36, 0.001);
    EXPECT_NEAR(note.totals.fees, 5500, 0.001);
    // VAT: 20 % of 13 161,00 + 13 661,47 + 5 500 = 32 322,47, so 6 464,494; total with the 12,50.
    EXPECT_EQ(Total(39), u"6 464,49"_qs);
    EXPECT_EQ(note.totals.totalText, u"38 799,46"_qs);
}

TEST_F(FortyLineNoteTest, UnderThe2016Tariff)
{
    Tariff(1, "15/06/2018");
    ArticleNote();
    ComputeEveryLine();
    // Sales: 6500 x 3,945 % + 10500 x 1,627 % + 43000 x 1,085 % = 256,425 + 170,835 + 466,55 = 893,81,
    // plus 10000 x 0,814 % = 81,40 a step: 8 938,10 + 81,40 x 55 = 13 415,10.
    EXPECT_EQ(Total(1), u"975,21"_qs);
    EXPECT_NEAR(note.totals.proportional, 8938.10 + 81.40 * 55, 0.001);
    // VAT: 20 % of 13 415,10 + 13 661,47 + 5 500 = 32 576,57, so 6 515,314; total with the 12,50.
    EXPECT_EQ(Total(39), u"6 515,31"_qs);
    EXPECT_EQ(note.totals.totalText, u"39 104,38"_qs);
}

TEST_F(FortyLineNoteTest, UnderThe1978Decree)
{
    Tariff(2, "15/06/2010");
    // Sales on the NEGO series: 5 % up to 45 735, 2,5 % beyond.
    for (int k = 1; k <= 4; ++k)
        Line("70620100", "Vente", QByteArray::number(10000 * k), "NEGO", "1");
    for (int j = 1; j <= 6; ++j)
        Line("70620100", "Vente", QByteArray::number(45735 + 4000 * j), "NEGO", "1");
    for (int k = 1; k <= 10; ++k)
        Line("70641000", "Honoraires", "1", "", QByteArray::number(100 * k));
    for (int k = 1; k <= 10; ++k)
        Line("70612000", "Formalité", QByteArray::number(k), "", "UV");
    // Duties in whole euros.
    for (int k = 1; k <= 8; ++k)
        Line("44220000", "Salaire", QByteArray::number(1000 * k + 400), "", "0,001");
    Line("44570000", "TVA", "TOT706", "", "TVA");
    Line("47100000", "Frais", "1", "", "12,5");
    ComputeEveryLine();
    EXPECT_EQ(Total(5), u"2 386,75"_qs);
    EXPECT_EQ(Total(31), u"1,00"_qs);
    EXPECT_NEAR(note.totals.proportional, 5000 + 2286.75 * 6 + 2100, 0.001);
    EXPECT_NEAR(note.totals.formalities, 3.9 * 55, 0.001);
    // VAT: 19,6 % of 26 535,00.
    EXPECT_EQ(Total(39), u"5 200,86"_qs);
    EXPECT_EQ(note.totals.totalText, u"31 784,36"_qs);
}

} // namespace
