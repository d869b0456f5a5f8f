#include "platform/vb/variant/conversions.h"
#include "tests/platform/vb/vbtesting.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Conversions, CStrWritesTheFrenchWorkstationForms)
{
    const struct {
        Variant value;
        const char* text;
    } cases[] = {
        {Variant(true), "Vrai"},
        {Variant(false), "Faux"},
        {Variant(1234.5), "1234,5"},
        {Variant(-0.25), "-0,25"},
        {Variant(0.1 + 0.2), "0,3"}, // 15 significant digits
        {Variant(1e15), "1E+15"},
        {Variant(123456789012345.0), "123456789012345"},
        {Variant(0.0001), "0,0001"},
        {Variant(0.00001), "1E-05"},
        {Variant(-1.5e-7), "-1,5E-07"},
        {Variant::Single(0.1f), "0,1"},
        {Variant::Currency(-12.5), "-12,5"},
        {Variant::Integer(-7), "-7"},
        {Variant(QDate(2020, 12, 31)), "31/12/2020"},
        {Variant(QDateTime(QDate(2020, 12, 31), QTime(10, 5))), "31/12/2020 10:05:00"},
        {Variant::Date(0.5), "12:00:00"},
        {Variant::Date(0), "00:00:00"},
        {Variant(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.value), QString::fromUtf8(c.text)) << c.text;
    EXPECT_EQ(ErrorOf([] { CStr(Variant::Null()); }), err::InvalidUseOfNull);
}

TEST(Conversions, TextsReadAsNumbersTheFrenchWay)
{
    const struct {
        const char* text;
        double value;
    } numbers[] = {
        {"1 234,56", 1234.56}, {"-12,5", -12.5}, {"  42  ", 42}, {"12,5-", -12.5}, {"+3", 3},
        {"1\u00A0234", 1234},  {",5", 0.5},      {"1,5E3", 1500},  {"&H1F", 31},  {"&HFFFF", -1},
    };
    for (const auto& c : numbers) {
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(c.text))) << c.text;
        EXPECT_DOUBLE_EQ(CDbl(QString::fromUtf8(c.text)), c.value) << c.text;
    }
    for (const char* text : {"1.5", "", "abc", "12a", "1 234,5,6", "1E", "--1", "&H"}) {
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(text))) << text;
        EXPECT_EQ(ErrorOf([&] { CDbl(QString::fromUtf8(text)); }), err::TypeMismatch) << text;
    }
    EXPECT_TRUE(IsNumeric(Variant()));
    EXPECT_TRUE(IsNumeric(Variant(true)));
    EXPECT_FALSE(IsNumeric(Variant(QDate(2020, 1, 1))));
    EXPECT_FALSE(IsNumeric(Variant::Null()));
}

TEST(Conversions, ValReadsTheLeadingNumber)
{
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1 234.5xyz", 1234.5}, {"12,5", 12}, {"  -  12", -12}, {".5", 0.5}, {"1.2.3", 1.2}, {"1e3", 1000},
        {"1D2", 100},           {"1e", 1},    {"&HFFFF", -1},   {"&H10000", 65536}, {"&O17", 15}, {"", 0},
        {"abc", 0},             {"-", 0},     {"1\t2\n3", 123},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.text)), c.value) << c.text;
    EXPECT_EQ(ErrorOf([] { Val("1e999"); }), err::Overflow);
}

TEST(Conversions, WholeConversionsRoundHalvesToEven)
{
    const struct {
        double value;
        int rounded;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {2.51, 3}, {-0.4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(CLng(c.value), c.rounded) << c.value;
    }
    EXPECT_EQ(CLng("12,5"), 12);
    EXPECT_EQ(CInt(Variant(true)), -1);
    EXPECT_EQ(CByte(255.4), 255);
    EXPECT_EQ(ErrorOf([] { CInt(32767.5); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CLng(3e9); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CByte(-1); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { CLng(Variant::Null()); }), err::InvalidUseOfNull);
    EXPECT_EQ(ErrorOf([] { CLng("douze"); }), err::TypeMismatch);
    EXPECT_EQ(CCur(1.00005).currencyScaled(), 10000);
    EXPECT_EQ(CCur(1.00015).currencyScaled(), 10002);
    EXPECT_FLOAT_EQ(CSng("1,5"), 1.5f);
}

TEST(Conversions, BooleansAndDates)
{
    EXPECT_TRUE(CBool("Vrai"));
    EXPECT_TRUE(CBool("true"));
    EXPECT_FALSE(CBool("FAUX"));
    EXPECT_TRUE(CBool("-1"));
    EXPECT_FALSE(CBool(Variant(0.0)));
    EXPECT_EQ(ErrorOf([] { CBool("peut-être"); }), err::TypeMismatch);

    EXPECT_EQ(CDate("31/12/2020"), Variant(QDate(2020, 12, 31)));
    EXPECT_EQ(CDate(Variant(36526)), Variant(QDate(2000, 1, 1)));
    EXPECT_EQ(ErrorOf([] { CDate("31/02/2020"); }), err::TypeMismatch);
    EXPECT_EQ(ErrorOf([] { CDate(Variant(1e10)); }), err::Overflow);
    EXPECT_TRUE(IsDate("1/2/2020"));
    EXPECT_FALSE(IsDate("31/02/2020"));
    EXPECT_FALSE(IsDate(Variant(5)));
    EXPECT_TRUE(IsNull(Variant::Null()));
    EXPECT_TRUE(IsEmpty(Variant()));
}

TEST(Conversions, FixIntAbsSgnRound)
{
    EXPECT_EQ(Fix(-2.5), -2);
    EXPECT_EQ(Int(-2.5), -3);
    EXPECT_EQ(Int(2.9), 2);
    EXPECT_EQ(Int(Variant::Integer(7)).type(), VbType::Integer);
    EXPECT_EQ(Int(Variant("2,7")), Variant(2.0));
    EXPECT_TRUE(Fix(Variant::Null()).isNull());
    EXPECT_EQ(Abs(Variant::Integer(-32768)), Variant::Long(32768)); // widened
    EXPECT_EQ(Abs(Variant::Currency(-1.5)), Variant::Currency(1.5));
    EXPECT_EQ(Sgn(-0.1), -1);
    EXPECT_EQ(Sgn(Variant()), 0);
    const struct {
        double value;
        int decimals;
        double rounded;
    } rounds[] = {{2.5, 0, 2}, {3.5, 0, 4}, {-2.5, 0, -2}, {0.125, 2, 0.12}, {0.135, 2, 0.14},
                  {2.675, 2, 2.68}, {1.005, 2, 1.0}, {1.0051, 2, 1.01}, {1234.5678, 3, 1234.568}};
    for (const auto& r : rounds)
        EXPECT_DOUBLE_EQ(Round(r.value, r.decimals), r.rounded) << r.value;
    EXPECT_EQ(Round(Variant::Currency(2.345), 2), Variant::Currency(2.34));
    EXPECT_EQ(ErrorOf([] { Round(1.0, -1); }), err::InvalidProcedureCall);
}

TEST(Operators, ArithmeticKindsAndNull)
{
    const Variant null = Variant::Null();
    EXPECT_TRUE(VbAdd(null, 1).isNull());
    EXPECT_TRUE(VbMul(2, null).isNull());
    EXPECT_TRUE(VbDiv(null, 0).isNull());

    EXPECT_EQ(VbAdd(Variant::Integer(32767), Variant::Integer(1)), Variant::Long(32768));
    EXPECT_EQ(VbAdd(Variant::Byte(200), Variant::Byte(100)), Variant::Integer(300));
    EXPECT_EQ(VbAdd(2147483647, 1), Variant(2147483648.0));
    EXPECT_EQ(VbAdd(Variant::Single(1.5f), 1).type(), VbType::Double); // Single with Long
    EXPECT_EQ(VbMul(Variant::Currency(1.5), 2.5), Variant::Currency(3.75));
    EXPECT_EQ(VbAdd("1,5", 1), Variant(2.5));
    EXPECT_EQ(VbAdd("ab", "cd"), Variant("abcd"));
    EXPECT_EQ(VbAdd(Variant(), Variant()), Variant::Integer(0));
    EXPECT_EQ(VbAdd(Variant(QDate(2020, 12, 31)), 1), Variant(QDate(2021, 1, 1)));
    EXPECT_EQ(VbSub(Variant(QDate(2021, 1, 1)), Variant(QDate(2020, 12, 31))), Variant(1.0));
    EXPECT_EQ(VbDiv(7, 2), Variant(3.5));
    EXPECT_EQ(VbIntDiv(7, 2), Variant::Long(3));
    EXPECT_EQ(VbIntDiv(Variant::Integer(7), Variant(2.5)), Variant::Long(3)); // 2.5 rounds to 2
    EXPECT_EQ(VbMod(-7, 3), Variant::Long(-1));
    EXPECT_EQ(ErrorOf([] { VbDiv(1, 0); }), err::DivisionByZero);
    EXPECT_EQ(ErrorOf([] { VbDiv(0, 0); }), err::Overflow);
    EXPECT_EQ(ErrorOf([] { VbMod(1, 0); }), err::DivisionByZero);
    EXPECT_EQ(ErrorOf([] { VbAdd("abc", 1); }), err::TypeMismatch);

    EXPECT_EQ(VbConcat("a", null), Variant("a"));
    EXPECT_EQ(VbConcat(1.5, true), Variant("1,5Vrai"));
    EXPECT_TRUE(VbConcat(null, null).isNull());
}

TEST(Operators, ComparisonsAndNull)
{
    const Variant null = Variant::Null();
    EXPECT_FALSE(VbCompare(null, 1).has_value());
    EXPECT_TRUE(VbLt(null, null).isNull());
    EXPECT_EQ(VbCompare(2, 10), -1);
    EXPECT_EQ(VbCompare("2", "10"), 1); // texts compare as texts
    EXPECT_EQ(VbCompare(10, "2"), -1);  // a number is below any text
    EXPECT_EQ(VbCompare(Variant(), 0), 0);
    EXPECT_EQ(VbCompare(Variant(), ""), 0);
    EXPECT_EQ(VbCompare("abc", "ABC", vbTextCompare), 0);
    EXPECT_EQ(VbLt(Variant(true), 0), Variant(true)); // True is -1
    EXPECT_EQ(VbLt(Variant(QDate(2020, 1, 1)), Variant(QDate(2020, 1, 2))), Variant(true));
    EXPECT_EQ(VbGt(Variant::Currency(1.5), 1.5), Variant(false));

    EXPECT_FALSE(VbTrue(null));
    EXPECT_TRUE(VbTrue("Vrai"));
    EXPECT_FALSE(VbTrue(VbLt(null, 1)));
}
