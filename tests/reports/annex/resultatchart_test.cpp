/*
 * Checks the charts added to the income statement: the sums behind the slices, the reading of the
 * chart text and the extra printed page. The first tests work on plain strings, with a function
 * giving fixed values for variable numbers. The page tests write formulas, two layouts and then
 * the chart file into the data folder, and run CalcAnnexe into a job. The recorded calls show
 * whether a third page came out.
 */
#include "core/settings/globalsettings.h"
#include "print/job/printjob.h"
#include "print/job/format/printjobplayer.h"
#include "print/job/printjobstate.h"
#include "print/layout/reportheaderentryno.h"
#include "print/layout/reportheaderstate.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexprint.h"
#include "reports/annex/resultatchart.h"
#include "tests/print/pagelayoutwriter.h"
#include "tests/print/printjobfixture.h"
#include "tests/reports/annex/annexfixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Stands in for the computed variables: four numbers have a value, the others are 0.
double resultatValue(int n)
{
    return n == 163 ? 100 : n == 192 ? 20 : n == 207 ? 5 : n == 900 ? 1000 : 0;
}

TEST(ResultatSliceSum, SignsBeforeEachNumber)
{
    // 163+192-207 is 100+20-5 = 115. Number 900 has a value here and still adds nothing, and so
    // does a number too long for an integer; the 163 beside them counts as usual. A sign with no
    // number after it is ignored.
    const struct {
        const char* text;
        double sum;
    } cases[] = {
        {"163+192-207", 115},   {"-163+192", -80},   {"163 + 192", 100},   {"N163+N192", 20},
        {"163+900", 100},       {"", 0},             {"ABC", 0},           {"99999999999999999999+163", 100},
        {"163*192", 100},       {"163-", 100},       {"0+163", 100},       {"+163", 100},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(kvb::ResultatSliceSum(QString::fromLatin1(c.text), resultatValue), c.sum) << c.text;
}

TEST(ReadResultatCharts, ProductsUntilTheLastChartWhichIsTheCharges)
{
    // A line starting with "-" opens a chart and serves as its title. The last chart opened holds
    // the charges, so a lone chart is charges unless a bare "-" follows it, which itself returns
    // no chart. Charts left without slices are dropped, as with Rien=900, which sums to 0. Slices
    // before the first title go into a chart with an empty title, and lines without "=" are
    // skipped.
    const struct {
        const char* text;
        QStringList titles;
        QList<bool> charges;
    } cases[] = {
        {"-PRODUITS\r\nEmol=163\r\nDebours=192\r\n-CHARGES\r\nLoyer=207\r\n", {"-PRODUITS", "-CHARGES"}, {false, true}},
        {"-PRODUITS\r\nEmol=163\r\n", {"-PRODUITS"}, {true}},
        {"-PRODUITS\r\nEmol=163\r\n-\r\n", {"-PRODUITS"}, {false}},
        {"-PRODUITS\r\nRien=900\r\n-CHARGES\r\nLoyer=207\r\n", {"-CHARGES"}, {true}},
        {"Sans titre=163\r\nligne ignorée\r\n", {""}, {true}},
        {"", {}, {}},
    };
    for (const auto& c : cases) {
        const QList<kvb::ResultatChart> charts = kvb::ReadResultatCharts(QString::fromLatin1(c.text), resultatValue);
        QStringList titles;
        QList<bool> charges;
        for (const kvb::ResultatChart& chart : charts) {
            titles.append(chart.title);
            charges.append(chart.charges);
        }
        EXPECT_EQ(titles, c.titles) << c.text;
        EXPECT_EQ(charges, c.charges) << c.text;
    }
    const QList<kvb::ResultatChart> charts =
        kvb::ReadResultatCharts(QStringLiteral("-P\r\nEmol=163+192\r\nZero=207-207\r\n"), resultatValue);
    ASSERT_EQ(charts.size(), 1);
    // 163+192 gives 100+20 = 120, which the slice carries as formatted text behind its label.
    EXPECT_EQ(charts[0].slices, QStringList({"Emol=120,00"})) << "a slice summing to 0 left out";
}

TEST(ReadResultatCharts, RandomBytesReadWithoutACrash)
{
    // The fixed seed repeats the same 200 texts. Characters 0 to 127 include the dash, the equals
    // sign and line ends, so charts and slices can come up by chance.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        QString text;
        const int length = int(random() % 300);
        for (int i = 0; i < length; ++i)
            text += QChar(ushort(random() % 128));
        kvb::ReadResultatCharts(text, resultatValue);
    }
}

// The income statement printed with its charts page.
class ResultatChartPage : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        // A constant entry number, so the printed pages do not depend on the entries in the
        // database.
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(9); });
        writeFormulas("RESULTAT", "N163=NUM7061CC\r\nN207=NUM512SD\r\n");
        // The form has two pages of its own, which is why a "page 3" in the output can stand for
        // the charts page.
        for (const char* page : {"RESULTATP1.for", "RESULTATP2.for"}) {
            kvb::PageLayoutFile layout;
            layout.LayoutVersion = 2;
            layout.Texts = {kvbtest::LayoutText(15, 15, 60, 8, "[163")};
            ASSERT_TRUE(kvbtest::WritePageLayout(path(QStringLiteral("data/Anx/") + QString::fromLatin1(page)),
                                                 kvbtest::EncodePageLayout(layout)));
        }
    }
    void TearDown() override
    {
        // Undone in reverse order of the set-up, with the office data last, as the printing relied
        // on it.
        kvb::InstallReportLastEntryNo(nullptr);
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        kvbtest::StopPrintEngine();
        AnnexOfficeTest::TearDown();
    }

    // Returns the recorded calls unfiltered, because the tests look for page marks and pictures as
    // well as texts.
    QStringList printed()
    {
        kvb::OpenPrintJob(QStringLiteral("Compte de résultat"));
        EXPECT_TRUE(kvb::CalcAnnexe("RESULTAT", "15/04/2024", QString(), 0, db));
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }
};

TEST_F(ResultatChartPage, AThirdPageWithBothPiesWhenTheFileIsThere)
{
    EXPECT_FALSE(printed().join(u'\n').contains("page 3")) << "no chart file, no page";

    // The folder already exists, as writing the formulas in SetUp created it.
    QFile file(path(QStringLiteral("data/Anx/Resultat.gra")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("-PRODUITS\r\nEmoluments=163\r\n-CHARGES\r\nBanque=207\r\n");
    // Closing flushes the text to disk before CalcAnnexe reads the file.
    file.close();
    const QString calls = printed().join(u'\n');
    EXPECT_TRUE(calls.contains("page 3"));
    EXPECT_TRUE(calls.contains("[Ventilation des produits]"));
    EXPECT_TRUE(calls.contains("[Ventilation des charges]"));
    // One picture per pie: products from the first chart, charges from the last.
    EXPECT_EQ(calls.count("picture "), 2) << calls.toStdString();

    // The chart file is still in place, so the capture mode alone makes the page disappear.
    kvb::ArchiveCapture().ArchiveCaptureMode = true;
    EXPECT_FALSE(printed().join(u'\n').contains("page 3")) << "left out of the dense closing archive";
}

} // namespace
