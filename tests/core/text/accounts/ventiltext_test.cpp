#include "core/text/accounts/ventiltext.h"

#include <gtest/gtest.h>

namespace {

TEST(VentilTextTest, FiveLinesWrittenAndReadBack)
{
    kvb::VentilLines lines;
    lines.labels = {"Prix", "Frais", "", "", "Acompte"};
    lines.amounts = {"1 000,00", "25,50", "", "", "500,00"};
    const QString text = kvb::WriteVentil(lines);
    EXPECT_EQ(text, QStringLiteral("Prix\t1 000,00\rFrais\t25,50\r\t\r\t\rAcompte\t500,00"));
    const kvb::VentilLines read = kvb::ParseVentil(text);
    EXPECT_EQ(read.labels, lines.labels);
    EXPECT_EQ(read.amounts, lines.amounts);
}

TEST(VentilTextTest, MissingLinesAndAmountsReadEmpty)
{
    const struct {
        QString text;
        std::array<QString, 5> labels, amounts;
    } cases[] = {
        {"\t\r\t\r\t\r\t\rFractionnement\t100,00", {"", "", "", "", "Fractionnement"}, {"", "", "", "", "100,00"}},
        {"Prix", {"Prix", "", "", "", ""}, {"", "", "", "", ""}},
        {"A\t1\tx\rB", {"A", "B", "", "", ""}, {"1\tx", "", "", "", ""}},
        {"", {"", "", "", "", ""}, {"", "", "", "", ""}},
        {"1\t1\r2\t2\r3\t3\r4\t4\r5\t5\r6\t6", {"1", "2", "3", "4", "5"}, {"1", "2", "3", "4", "5"}},
    };
    for (const auto& c : cases) {
        const kvb::VentilLines read = kvb::ParseVentil(c.text);
        EXPECT_EQ(read.labels, c.labels) << c.text.toStdString();
        EXPECT_EQ(read.amounts, c.amounts) << c.text.toStdString();
    }
}

} // namespace
