#include "schema/upgrade/chart/chartopendb.h"
#include "schema/upgrade/chart/ncpt8.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* before;
    const char* after;
};

TEST(ConvertNcpt8Test, FollowsTheConversionTable)
{
    const NumberCase cases[] = {
        {"512000", "51200000"}, {"401100", "40110000"}, {"401200", "40112000"}, {"401105", "40111050"},
        {"401125", "40112250"}, {"442310", "44233100"}, {"442210", "44220010"}, {"442299", "44229999"},
        {"445660", "44566000"}, {"442100", "44210000"}, {"542300", "51223000"}, {"542500", "54215000"},
        {"54230X", "5122300X"}, {"4423", "4423300"},    {"401", "40100"},
        // Converted numbers, with or without a marker, never change again.
        {"51200000", "51200000"}, {"4012000", "4012000"}, {"5122300X", "5122300X"}, {"4011100N", "4011100N"},
        // Markers stay at the end, in the order X, Y, N.
        {"4110YX", "411000XY"}, {"401N", "40100N"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(kvb::ConvertNcpt8(QString::fromLatin1(c.before)), QString::fromLatin1(c.after)) << c.before;
}

TEST(ConvertNcpt8Test, ConvertsAtMostOnce)
{
    for (const char* number : {"512000", "401105", "54230X", "442299", "4423"}) {
        const QString once = kvb::ConvertNcpt8(QString::fromLatin1(number));
        if (once.size() >= 7)
            EXPECT_EQ(kvb::ConvertNcpt8(once), once) << number;
    }
}

struct LineCase {
    const char* before;
    const char* after; // nullptr: the line goes
};

TEST(ConvertTemplateLineTest, ConvertsAccountsAndDropsTheOld4423Lines)
{
    const LineCase cases[] = {
        {"'commentaire 512000.", "'commentaire 512000."},
        {"DEC=401100.x", "DEC=401100.x"},
        {"SEP=;", "SEP=;"},
        {"512000.;LIB;T1", "51200000.;LIB;T1"},
        {"442310.;TVA;T2", nullptr},
        {"442320.;TVA;T2", "44232000.;TVA;T2"},
        {"44233100;TVA", nullptr},
        {"exit=goto 4011X ", "EXIT=401100X"},
        {"EXIT=GOTO 401100", "EXIT=GOTO 401100"},
        {"LIGNE SANS COMPTE", "LIGNE SANS COMPTE"},
    };
    for (const LineCase& c : cases) {
        const std::optional<QString> result = kvb::ConvertTemplateLine(QString::fromLatin1(c.before));
        EXPECT_EQ(result.has_value(), c.after != nullptr) << c.before;
        if (c.after && result)
            EXPECT_EQ(*result, QString::fromLatin1(c.after)) << c.before;
    }
}

TEST(ConvertModelDataTest, KeepsFourFieldsConvertsAccountAndAmount)
{
    const QString data = QStringLiteral("1\t512000\t1,234.50\tLIB\tRESTE\r\rcourt\t1\r2\t4011X\t12\tX");
    EXPECT_EQ(kvb::ConvertModelData(data), QStringLiteral("1\t51200000\t1 234,50\tLIB\r2\t401100X\t12\tX"));
}

} // namespace
