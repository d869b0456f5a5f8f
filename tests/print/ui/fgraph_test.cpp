/*
 * Checks the charts drawn by the FGraph window and the picture file they leave at
 * ChartPicturePath. The first tests call SetUp on a window they hold and compare the file with
 * reference images or sizes; the last goes through DrawBarChart and DrawLineChart, which use a
 * window of their own. The picture is read back from disk after a call, so what is checked is the
 * file and not the widget.
 */
#include "platform/os/paths/programfolders.h"
#include "platform/ui/windows/forms.h"
#include "print/charts/serieschart.h"
#include "print/ui/fgraph.h"
#include "tests/core/programtreefixture.h"
#include "tests/print/imagecompare.h"

#include <QChartView>
#include <QFile>
#include <QImage>

// A namespace of its own: the test program is built in batches of files.
namespace fgraphtest {

// Builds the text form of a list of points: label=amount, joined by the character of code 1. {"a",
// "1"} and {"b", "2"} give a=1, that character, then b=2.
QString points(std::initializer_list<std::pair<const char*, const char*>> list)
{
    QStringList texts;
    for (const auto& [label, amount] : list)
        texts.append(QString::fromUtf8(label) + u'=' + QString::fromUtf8(amount));
    return texts.join(QChar(1));
}

class FGraphTest : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        // The currency is set before the window loads.
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        graph.Load();
    }

    void TearDown() override
    {
        graph.Unload();
        ProgramTreeTest::TearDown();
    }

    // Reads the file anew on each call, so it shows the latest chart; a missing file gives a null
    // image.
    QImage picture() const { return QImage(kvb::ChartPicturePath()); }

    kvb::FGraph graph;
};

TEST_F(FGraphTest, ChartPicturesMatchTheirReferences)
{
    const QString months = points({{"janv.", "10"}, {"févr.", "20"}, {"mars", "30"}});
    EXPECT_EQ(graph.SetUp(1, points({{"Honoraires", "60"}, {"Débours", "30"}, {"Frais", "6"}, {"Taxes", "3"}, {"Autres", "1"}}),
                          QStringLiteral("Produits"), QStringLiteral("Divers"), 0),
              QString());
    // Five amounts adding up to 100 go in and four columns come out, so the small shares do not
    // all keep a column of their own.
    EXPECT_EQ(graph.Data().columnCount, 4);
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(picture(), QStringLiteral("chart-pie.png"), 0.02));
    // A series is its name, an equals sign and its points, so the first = belongs to 2024 and the
    // later ones to the months.
    graph.SetUp(2, QStringLiteral("2024=") + months, QString(), QString(), 1);
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(picture(), QStringLiteral("chart-bar.png"), 0.02));
    graph.SetUp(3, QStringLiteral("2024=") + months, QString(), QString(), 0);
    // The line chart adds the amounts up as it goes: 10, 10 + 20 = 30, 30 + 30 = 60.
    EXPECT_EQ(graph.Data().values.at(0), (QList<double>{10, 30, 60}));
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(picture(), QStringLiteral("chart-line.png"), 0.02));
}

TEST_F(FGraphTest, ThePictureTakesThePlaceOfTheBlankOne)
{
    QDir().mkpath(path("data/ANX"));
    // At 10 by 10 the blank cannot be mistaken for a chart, so the size alone shows which picture
    // is read.
    QImage blank(10, 10, QImage::Format_RGB32);
    blank.fill(Qt::white);
    ASSERT_TRUE(blank.save(path("data/ANX/EMPTY.BMP"), "BMP"));
    graph.SetUp(2, QStringLiteral("2024=a=1"), QString(), QString(), 0);
    EXPECT_EQ(picture().size(), graph.MSChart1[0].size());
}

// Through the drawers the print windows install: each call a fresh window, its picture replacing
// the last one.
class SeriesCharts : public kvbtest::ProgramTreeTest {
protected:
    void SetUp() override
    {
        ProgramTreeTest::SetUp();
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
    }
};

TEST_F(SeriesCharts, BarAndLineChartsAtTheSizeAskedOrTheirOwn)
{
    const QString series = QStringLiteral("2024=") + points({{"janv.", "10"}, {"févr.", "20"}});
    const struct {
        bool bar;
        // A 0 asks for the default of that side alone: 800 by 0 gives 800 by 400, and 0 by 0 gives
        // 640 by 400.
        qint32 width, height, wantWidth, wantHeight;
    } cases[] = {
        {true, 0, 0, 640, 400}, {true, 950, 500, 950, 500}, {false, 800, 0, 800, 400}, {false, 0, 0, 640, 400},
    };
    for (const auto& c : cases) {
        // Copies, because the drawing calls write the size really used back into them.
        qint32 width = c.width, height = c.height;
        if (c.bar)
            kvb::DrawBarChart(series, width, height, 1);
        else
            kvb::DrawLineChart(series, width, height);
        EXPECT_EQ(width, c.wantWidth) << c.width << "x" << c.height;
        EXPECT_EQ(height, c.wantHeight) << c.width << "x" << c.height;
        // Sizes change from one row to the next, so a file left by the previous call would fail
        // here.
        EXPECT_EQ(QImage(kvb::ChartPicturePath()).size(), QSize(c.wantWidth, c.wantHeight)) << "the picture of this call";
        EXPECT_EQ(platform::ui::FindForm<kvb::FGraph>(), nullptr) << "the window unloaded after it";
    }
}

} // namespace fgraphtest
