// The costs of a note or a project by kind, as their pie chart draws them.
#include "fees/print/costchart.h"

#include <gtest/gtest.h>

namespace {

QString Chart(std::initializer_list<std::pair<const char*, double>> lines, double* total = nullptr)
{
    std::vector<kvb::CostChartLine> rows;
    for (const auto& [account, amount] : lines)
        rows.push_back({QString::fromLatin1(account), amount});
    const kvb::CostChart chart = kvb::CostChartOf(rows);
    if (total != nullptr)
        *total = chart.total;
    return QString(chart.data).replace(QChar(1), u'|');
}

TEST(CostChart, EachKindByTheFirstRootItsAccountBeginsWith)
{
    double total = 0;
    EXPECT_EQ(Chart({{"44211000", 50}, {"44571000", 20}, {"40112000", 10}, {"70800000", 5}, {"70620000", 100},
                     {"70611000", 30}, {"70640000", 40}, {"51200000", 999}},
                    &total),
              QString::fromUtf8("VERSE AU TRESOR=50,00|DEBOURS=10,00|DEBOURS FORFAITAIRES=5,00|T.V.A.=20,00|"
                                "EMOLUMENTS PROPORTIONNELS=100,00|EMOLUMENTS FIXES=30,00|HONORAIRES=40,00"));
    EXPECT_DOUBLE_EQ(total, 255);
}

TEST(CostChart, CappedProportionalEmolumentsReduceTheFixedOnes)
{
    EXPECT_EQ(Chart({{"70620000", -50}, {"70611000", 200}}), QString::fromUtf8("ÉMOL. PROP. ECRÊTÉS ET ÉMOL. FIXES=150,00"));
}

TEST(CostChart, KindsAtZeroOrBelowAreLeftOutButCountInTheTotal)
{
    double total = 0;
    EXPECT_EQ(Chart({{"44211000", -80}, {"70640000", 30}}, &total), QStringLiteral("HONORAIRES=30,00"));
    EXPECT_DOUBLE_EQ(total, -50);
}

} // namespace
