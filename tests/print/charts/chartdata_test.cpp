#include "core/settings/globalsettings.h"
#include "print/charts/chartdata.h"
#include "tests/core/programtreefixture.h"

// A namespace of its own: the test program is built in batches of files.
namespace chartdatatest {

using kvb::ChartKind;

QString points(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QStringList texts;
    for (const auto& [label, amount] : list)
        texts.append(QString::fromUtf8(label) + u'=' + QString::fromUtf8(amount));
    return texts.join(QChar(1));
}

class ChartDataTest : public kvbtest::ProgramTreeTest {};

TEST_F(ChartDataTest, PieGroupsSmallSlicesUnderTheLabel)
{
    const QString text = points({{"A", "60"}, {"B", "30"}, {"C", "6"}, {"D", "3"}, {"E", "1"}});
    const kvb::ChartData grouped = kvb::ReadChartData(ChartKind::Pie, text, QStringLiteral("Divers"));
    ASSERT_EQ(grouped.columnCount, 4);
    EXPECT_EQ(grouped.values, (QList<QList<double>>{{60}, {30}, {6}, {4}}));
    EXPECT_TRUE(grouped.columnLabels.at(3).startsWith(QStringLiteral("(4) Divers : 4,00")));
    EXPECT_TRUE(grouped.numberedSlices);
    EXPECT_EQ(kvb::ReadChartData(ChartKind::Pie, text, QString()).columnCount, 5);
}

TEST_F(ChartDataTest, PieLabelsShowAmountAndShare)
{
    kvb::Settings().BookCurrency = QStringLiteral("EUR");
    const kvb::ChartData data = kvb::ReadChartData(ChartKind::Pie, points({{"Loyers", "25"}, {"Frais", "75"}}), QString());
    EXPECT_EQ(data.columnLabels.at(0), QStringLiteral("(1) Loyers : 25,00 EUR, SOIT 25,00 %") + QString(5, QChar(0xA0)));
}

TEST_F(ChartDataTest, ZeroAndNegativePointsLeavePiesOnly)
{
    const QString text = points({{"A", "10"}, {"B", "0"}, {"C", "-5"}, {"", ""}});
    EXPECT_EQ(kvb::ReadChartData(ChartKind::Pie, text + QChar(1) + QStringLiteral("sans montant"), QString()).columnCount, 1);
    const kvb::ChartData bars = kvb::ReadChartData(ChartKind::Bar, QStringLiteral("Série=") + text, QString());
    EXPECT_EQ(bars.rowCount, 4);
    EXPECT_EQ(bars.values.at(0), (QList<double>{10, 0, -5, 0}));
    const kvb::ChartData empty = kvb::ReadChartData(ChartKind::Pie, QString(), QString());
    EXPECT_EQ(empty.columnCount, 0);
    EXPECT_FALSE(empty.numberedSlices);
}

TEST_F(ChartDataTest, LinesCumulateAndBarsDoNot)
{
    const QString series = QStringLiteral("2023=") + points({{"janv.", "10"}, {"févr.", "20"}, {"mars", "30"}}) + u'\t' +
                           QStringLiteral("2024=") + points({{"janv.", "5"}, {"févr.", "5"}, {"mars", "5"}});
    const kvb::ChartData line = kvb::ReadChartData(ChartKind::Line, series, QString());
    EXPECT_EQ(line.columnCount, 2);
    EXPECT_EQ(line.rowCount, 3);
    EXPECT_EQ(line.columnLabels, (QStringList{"2023", "2024"}));
    EXPECT_EQ(line.rowLabels, (QStringList{"janv.", "févr.", "mars"}));
    EXPECT_EQ(line.values, (QList<QList<double>>{{10, 30, 60}, {5, 10, 15}}));
    EXPECT_EQ(kvb::ReadChartData(ChartKind::Bar, series, QString()).values.at(0), (QList<double>{10, 20, 30}));
}

} // namespace chartdatatest
