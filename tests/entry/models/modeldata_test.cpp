// The lines of a model entry as DATA holds them, and back.
#include "entry/models/modeldata.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelData, RoundTripSkipsBlankAndShortLines)
{
    const std::vector<kvb::ModelLine> rows{{"12", "70610000", "-100,00", "LOYER [MOIS/AN]"},
                                           {},
                                           {"*", "4110-000123", "*", "LOYER []"}};
    const QString data = kvb::BuildModelData(rows);
    EXPECT_EQ(data, QString("12\t70610000\t-100,00\tLOYER [MOIS/AN]\r\r*\t4110-000123\t*\tLOYER []"));
    const std::vector<kvb::ModelLine> read = kvb::ParseModelData(data + "\r12\t70610000\t5,00" + "\r\r");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].label, QString("LOYER [MOIS/AN]"));
    EXPECT_EQ(read[1].journal, QString("*"));
    EXPECT_EQ(read[1].amount, QString("*"));
    EXPECT_EQ(kvb::BuildModelData({}), QString());
}

TEST(ModelData, EveryAmountFormIsReadWithADecimalComma)
{
    struct Case {
        const char* stored;
        const char* read;
    } cases[] = {{"1,234.56", "1 234,56"}, {"1234,56", "1234,56"}, {"1.234.567,89", "1 234 567,89"},
                 {"1234.56", "1234,56"},   {"12.5", "12.5"},       {".50", ".50"},
                 {"-10.00", "-10,00"}};
    for (const Case& c : cases)
        EXPECT_EQ(kvb::ModelAmountText(c.stored), QString::fromUtf8(c.read)) << c.stored;
    const auto read = kvb::ParseModelData("12\t70610000\t1,234.56\tX");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].amount, QString("1 234,56"));
}

} // namespace
