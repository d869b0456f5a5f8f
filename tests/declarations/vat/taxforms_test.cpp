// The texts of the two paper forms and their pages drawn over the scanned forms.
#include "declarations/vat/taxformprint.h"
#include "declarations/vat/taxformtexts.h"
#include "tests/declarations/vat/taxformpages.h"
#include "tests/declarations/vat/vatfixture.h"

namespace {

using namespace kvb::declarations;

TEST(TaxFormTexts, VatNumberAndEstablishmentCode)
{
    // The result is the 13 characters of the VAT number followed by the last five digits of the
    // establishment number, 00012. The third footer is searched first, then the second; blanks
    // inside the number are dropped and the SIRET before it is passed over. When neither has a
    // number, 13 zeros take its place.
    const struct {
        const char* footer3;
        const char* footer2;
        const char* boxes;
    } cases[] = {
        {"SIRET 123 456 789 00012 - TVA FR 45 123456789", "", "FR4512345678900012"},
        {"", "N° TVA intracom.°FR45123456789", "FR4512345678900012"},
        {"SANS NUMERO", "RIEN", "000000000000000012"},
    };
    for (const auto& c : cases) {
        const QString boxes = VatNumberBoxes(QString::fromUtf8(c.footer3), QString::fromUtf8(c.footer2), QStringLiteral("12345678900012"));
        EXPECT_EQ(boxes, QString::fromLatin1(c.boxes)) << c.footer3;
    }
}

TEST(TaxFormTexts, DueDatePeriodAndCounts)
{
    // The month passed is the one declared, and the text names the month after it.
    EXPECT_EQ(VatDueDateText(QStringLiteral("19"), 3), QStringLiteral("19 \r\nAVR."));
    EXPECT_EQ(VatDueDateText(QStringLiteral("24"), 12), QStringLiteral("24 \r\nJANV.")); // December: January
    // The month comes from the first argument and only the year from the accounting date, which
    // here falls in April.
    EXPECT_EQ(VatPeriodText(3, QStringLiteral("15/04/2024")), QStringLiteral("1 03 24"));
    EXPECT_EQ(VatLine08Caption(QStringLiteral("20,00")), QStringLiteral("08 - Taux normal 20,00 %"));
    // The count is the amount divided by the duty, and a part of a duty is kept: 312,5 / 125 =
    // 2,5, with a decimal comma.
    EXPECT_EQ(DutyCount(375, 125), QStringLiteral("3"));
    EXPECT_EQ(DutyCount(312.5, 125), QStringLiteral("2,5"));
    EXPECT_EQ(TaxFormMonthYear(2, QStringLiteral("15/04/2024")), QStringLiteral("FÉVRIER 2024"));
}

class TaxFormPages : public kvbtest::VatYearTest {
protected:
    // The texts drawn, as "left,top,right,bottom [text]".
    QStringList drawn(const std::function<void()>& draw)
    {
        kvb::OpenPrintJob(QStringLiteral("Formulaire"));
        draw();
        kvb::ClosePrintJob();
        return playedTexts();
    }

    // These boxes are keyed by code, with "DATE" among them. The accounting date is in April while
    // the month is 3, so "MARS 2024" can come only from the month field joined to the year of the
    // date.
    static Ca3PrintData ca3()
    {
        Ca3PrintData data;
        data.boxes = {{"1", "1 000"}, {"9", "200"}, {"32", "150"}, {"81", "SIE PARIS 1"}, {"91", "75101"}, {"DATE", "15/04/2024"}};
        data.month = 3;
        data.accountingDate = QStringLiteral("15/04/2024");
        data.normalRate = QStringLiteral("20,00");
        data.vatNumber = QStringLiteral("FR451234567890012");
        data.transfer = true;
        return data;
    }
};

TEST_F(TaxFormPages, Ca3BoxesAtTheirRectangles)
{
    // The scans must be on disk before the draw, as a page without its picture is skipped. The
    // helper writes PNG data under the .gif name, so the extension does not tell the format.
    kvbtest::WriteFormPage(QStringLiteral("CA3-1.gif"));
    kvbtest::WriteFormPage(QStringLiteral("CA3-2.gif"));
    const QStringList texts = drawn([] { DrawCa3Pages(ca3()); });
    const QString all = texts.join(u'\n');
    // Each text is checked with its rectangle, so a box moved on the form fails here even if its
    // value is right. The rectangles are 13 units high except that of the rate, which is 8.
    for (const char* expected : {"185,87,385,100 [MARS 2024]", "330,140,670,153 [SIE PARIS 1]", "20,360,130,373 [75101]",
                                 "57,375,75,388 [F]", "30,515,230,528 [15/04/2024]", "142,588,153,601 [X]",
                                 "270,65,370,78 [1 000]", "620,252,720,265 [200]", "610,990,710,1003 [150]", "100,258,200,266 [20,00 %]"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << all.toStdString();
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^page"))).size(), 2);
}

TEST_F(TaxFormPages, AMissingCa3PageIsLeftOut)
{
    // Only the second scan is written, and the test relies on no first one being left in the data
    // folder. The second page keeps its own rectangles: 150 stands where it does when both are
    // drawn.
    kvbtest::WriteFormPage(QStringLiteral("CA3-2.gif"));
    const QStringList texts = drawn([] { DrawCa3Pages(ca3()); });
    EXPECT_EQ(texts.filter(QRegularExpression(QStringLiteral("^page"))).size(), 1);
    EXPECT_FALSE(texts.join(u'\n').contains(QStringLiteral("MARS 2024")));
    EXPECT_TRUE(texts.contains(QStringLiteral("610,990,710,1003 [150]")));
}

TEST_F(TaxFormPages, Form2646AtItsRectanglesOrNotAtAll)
{
    Tim2646PrintData data;
    // The keys are box numbers, not codes as in the CA3 data: boxes 20 and 15 both have code 15 in
    // the computation of this form, so a code could not tell them apart.
    data.boxes = {{0, "3"}, {13, "1"}, {9, "12 500,00"}, {12, "375,00"}, {20, "12 875,00"}, {15, "12 885,00"}, {16, "PARIS"}};
    data.month = 3;
    data.accountingDate = QStringLiteral("15/04/2024");
    data.paymentMode = 1;
    // This draw must come before the scan is written. Unlike the CA3, which goes on with the page
    // it has, the form then returns false and starts no page at all.
    EXPECT_TRUE(drawn([&data] { EXPECT_FALSE(DrawTim2646Page(data)); }).filter(QRegularExpression(QStringLiteral("^page"))).isEmpty());
    kvbtest::WriteFormPage(QStringLiteral("2646-2018.GIF"));
    const QStringList texts = drawn([&data] { EXPECT_TRUE(DrawTim2646Page(data)); });
    for (const char* expected : {"350,141,550,154 [MARS 2024]", "650,486,680,499 [3]", "570,486,600,499 [1]",
                                 "525,691,600,704 [12 500,00]", "620,713,695,726 [12 875,00]", "200,811,290,824 [12 885,00]",
                                 "510,811,690,824 [PARIS]", "25,864,45,877 [X]"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.join(u'\n').toStdString();
}

} // namespace
