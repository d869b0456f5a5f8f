#include "platform/vb/format/format.h"
#include "tests/platform/vb/vbtesting.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Format, NumberFormatsWithFrenchSeparators)
{
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234.5, "##,###,###,##0.00", "1 234,50"},
        {-1234.5, "##,###,###,##0.00", "-1 234,50"},
        {1234567890.125, "##,###,###,##0.00", "1 234 567 890,13"},
        {0.5, "##,###,###,##0.00", "0,50"},
        {0, "##,###,###,##0.00", "0,00"},
        {-1234.5, "##,###,###,##0.00;-##,###,###,##0.00; ", "-1 234,50"},
        {0, "##,###,###,##0.00;-##,###,###,##0.00; ", " "},
        {-5, "#,###,###,###,##0;-#,###,###,###,##0; ", "-5"},
        {1234, "###,###,##0.00;;\\", "1 234,00"},
        {0, "###,###,##0.00;;\\", ""},
        {-3, "0;;", "-3"}, // empty sections stand for the positive one
        {0, "0;;", "0"},
        {1234.5, "### ### ##0.00", " 1 234,50"}, // blanks are literals, printed in place
        {0, "### ### ###", "  "},
        {-1234.5, "### ### ##0.00", "- 1 234,50"},
        {0.5, "### ### ###.00", "  ,50"},
        {2.0 / 3, "0.###", "0,667"},
        {1.5, "0.###", "1,5"},
        {2, "0.###", "2,"},
        {5, "#.##", "5,"},
        {1.5, "#,###,###,##0.00##", "1,50"},
        {1.23456, "#,###,###,##0.00##", "1,2346"},
        {0.125, "### %", "13 %"},
        {0.196, "##0.00 %", "19,60 %"},
        {0.005, "###.00 %", ",50 %"},
        {42, "00000", "00042"},
        {1234567, "000", "1234567"},
        {7, "0#", "07"},
        {0, "#", ""},
        {0, "0", "0"},
        {12.5, ".00", "12,50"},
        {5, "\"N° \"0", "N° 5"},
        {5, "\\#0", "#5"},
        {12345, "#,###", "12 345"},
        {123456789012.0, "###########", "123456789012"},
        {1234567, "#,##0,", "1 235"}, // a trailing comma scales by a thousand
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
}

TEST(Format, HalvesRoundAwayFromZeroOnShownDigits)
{
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0,13"},
        {2.675, "0.00", "2,68"}, // binary 2.67499999... still reads 2.675
        {1.005, "0.00", "1,01"},
        {0.05, "############.#", ",1"},
        {1234.45, "############", "1234"},
        {-0.001, "0.00", "-0,00"},
        {999.995, "##0.00", "1000,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
}

TEST(Format, DateFormats)
{
    const Variant d(QDateTime(QDate(2022, 1, 3), QTime(9, 5, 7))); // a Monday
    const struct {
        const char* format;
        const char* text;
    } cases[] = {
        {"DD/MM/YYYY", "03/01/2022"},
        {"dd/mm/yy", "03/01/22"},
        {"d/m/yyyy", "3/1/2022"},
        {"YYYYMMDD", "20220103"},
        {"YYYYMM", "202201"},
        {"DD.MM.YYYY", "03.01.2022"},
        {"DD-MM-YYYY", "03-01-2022"},
        {"MM/DD/YYYY", "01/03/2022"},
        {"yyyy", "2022"},
        {"mm", "01"},
        {"mmmm", "janvier"},
        {"MMMM YYYY", "janvier 2022"},
        {"mmm", "janv."},
        {"dddd d mmmm yyyy", "lundi 3 janvier 2022"},
        {"ddd", "lun."},
        {"hh:mm", "09:05"}, // minutes after an hour
        {"hh:nn:ss", "09:05:07"},
        {"h:n:s", "9:5:7"},
        {"YYYYMMDDhhmmss", "20220103090507"},
        {"YYYYMMDD-HHmmss", "20220103-090507"},
        {"mm:ss", "05:07"}, // minutes before seconds
        {"DD/MM/YYYY - hh:mm:ss", "03/01/2022 - 09:05:07"},
        {"hh-mm-ss", "09-05-07"}, // literals between do not matter
        {"q", "1"},
        {"y", "3"},
        {"w", "2"},
        {"\"le \"d", "le 3"},
        {"Long Date", "lundi 3 janvier 2022"},
        {"Short Date", "03/01/2022"},
        {"Long Time", "09:05:07"},
        {"Short Time", "09:05"},
        {"General Date", "03/01/2022 09:05:07"},
        {"ddddd", "03/01/2022"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(d, QString::fromUtf8(c.format)), QString::fromUtf8(c.text)) << c.format;
}

TEST(Format, ValuesOfOtherKinds)
{
    // Texts are read as numbers or dates when the format asks for one, else left alone.
    EXPECT_EQ(Format("5/3/2024", "DD/MM/YYYY"), "05/03/2024");
    EXPECT_EQ(Format("31/02/2024", "DD/MM/YYYY"), "31/02/2024");
    EXPECT_EQ(Format("1 234,5", "#,##0.00"), "1 234,50");
    EXPECT_EQ(Format("abc", "0.00"), "abc");
    // Numbers through date formats are serials, dates through number formats too.
    EXPECT_EQ(Format(36526, "dd/mm/yyyy"), "01/01/2000");
    EXPECT_EQ(Format(Variant(QDate(2000, 1, 1)), "0.00"), "36526,00");
    EXPECT_EQ(Format(true, "0"), "-1");
    EXPECT_EQ(Format(Variant::Single(0.1f), "0.##########"), "0,1"); // a Single's 7 digits
    EXPECT_EQ(ErrorOf([] { Format(1e10, "dd/mm/yyyy"); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { Format(1.5, "0.00E+00"); }), err::InvalidProcedureCall);
    // Null: empty, unless a fourth section says otherwise.
    EXPECT_EQ(Format(Variant::Null(), "0.00"), "");
    EXPECT_EQ(Format(Variant::Null(), "0;-0;zéro;\"néant\""), QString::fromUtf8("néant"));
    EXPECT_EQ(Format(0, "0;-0;\"zéro\""), QString::fromUtf8("zéro"));
    // Without a format: CStr, Null as "".
    EXPECT_EQ(Format(1234.5), "1234,5");
    EXPECT_EQ(Format(Variant::Null()), "");
    EXPECT_EQ(Format(true), "Vrai");
}

TEST(Format, NamedNumberFormats)
{
    EXPECT_EQ(Format(1234.5, "General Number"), "1234,5");
    EXPECT_EQ(Format(1234.5, "Fixed"), "1234,50");
    EXPECT_EQ(Format(1234.5, "Standard"), "1 234,50");
    EXPECT_EQ(Format(0.125, "Percent"), "12,50%");
    EXPECT_EQ(Format(-1234.5, "Currency"), QString::fromUtf8("-1 234,50 €"));
}

TEST(Format, TextFormats)
{
    const struct {
        const char* value;
        const char* format;
        const char* text;
    } cases[] = {
        {"ab", "@@@@", "  ab"},
        {"ab", "!@@@@", "ab  "},
        {"ab", "&&&&", "ab"},
        {"abcdef", "@@@", "abcdef"},
        {"123456", "@@ @@ @@", "12 34 56"},
        {"abc", ">", "ABC"},
        {"ABC", "<@@@@", " abc"},
        {"", "@;\"vide\"", "vide"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.value), QString::fromUtf8(c.format)), QString::fromUtf8(c.text))
            << c.value << " with " << c.format;
    EXPECT_EQ(Format(42, "@@@@"), "  42");
    EXPECT_EQ(Format("12", "@@@ ans"), " 12 ans"); // letters of dates do not make it a date format
}
