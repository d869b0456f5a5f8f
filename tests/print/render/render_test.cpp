#include "print/render/render.h"

#include "tests/print/imagecompare.h"
#include "print/render/printfonts.h"
#include "print/render/renderpage.h"
#include "print/render/renderscan.h"
#include "tests/print/renderjobfixture.h"

#include "print/job/format/printjobformat.h"
#include "tests/support/errornumber.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QPainter>

namespace {

using kvb::PrintJobRecord;
namespace RenderTestKind = kvb::PrintJobKind;

PrintJobRecord renderRecord(qint16 kind, qint32 left, qint32 top, qint32 right, qint32 bottom,
                          const QByteArray& text = QByteArray(), qint32 param1 = 0, qint32 param2 = 0)
{
    PrintJobRecord record;
    record.Kind = kind;
    record.Left = left;
    record.Top = top;
    record.Right = right;
    record.Bottom = bottom;
    record.Text = text;
    record.Param1 = param1;
    record.Param2 = param2;
    return record;
}

QImage renderBlankImage(int width, int height, int dotsPerInch = 96)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Draws the records on a new image and gives it back.
QImage renderDraw(const QList<PrintJobRecord>& records, kvb::RenderSurface surface, int zoom = 1, qint16 orientation = 1,
            int dotsPerInch = 96, QSize size = QSize(400, 300))
{
    QImage image = renderBlankImage(size.width(), size.height(), dotsPerInch);
    QPainter painter(&image);
    kvb::RenderTarget target = kvb::MakeRenderTarget(painter, surface);
    for (const PrintJobRecord& record : records)
        kvb::DrawPrintJobRecord(target, record, zoom, orientation);
    painter.end();
    return image;
}

bool renderIsDark(QRgb pixel) { return qGray(pixel) < 128; }

int renderDarkPixelsIn(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += renderIsDark(image.pixel(x, y)) ? 1 : 0;
    return count;
}

TEST(PrintFonts, WindowsFontsLandOnTheirMetricTwins)
{
    kvb::InstallPrintFonts();
    struct Case {
        const char* name;
        const char* expected;
    };
    for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"Courier New", "Liberation Mono"},
                          Case{"Times New Roman", "Liberation Serif"}, Case{"Tahoma", "DejaVu Sans"}}) {
        const QFontInfo info(QFont(QString::fromLatin1(c.name)));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(Renderer, LinesLandWhereScaleMarginZoomAndOrientationPutThem)
{
    struct Case {
        kvb::RenderSurface surface;
        int zoom;
        qint16 orientation;
        int dotsPerInch;
        QPoint start; // the first pixel of the line from (0, 10) to (40, 10)
        int length;
    };
    const Case cases[] = {
        {kvb::RenderSurface::Picture, 1, 1, 96, {12, 25}, 40},
        {kvb::RenderSurface::Picture, 2, 1, 96, {24, 50}, 80},
        {kvb::RenderSurface::Picture, 1, 2, 96, {12, 65}, 40},
        {kvb::RenderSurface::Printer, 1, 1, 96, {0, 10}, 40},
        {kvb::RenderSurface::Printer, 1, 1, 192, {0, 20}, 80},
        {kvb::RenderSurface::Printer, 1, 2, 192, {0, 100}, 80},
    };
    for (const Case& c : cases) {
        const QImage image = renderDraw({renderRecord(RenderTestKind::Line, 0, 10, 40, 10)}, c.surface, c.zoom, c.orientation,
                                  c.dotsPerInch);
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " orientation " << c.orientation << " dpi "
                                        << c.dotsPerInch);
        EXPECT_TRUE(renderIsDark(image.pixel(c.start)));
        EXPECT_TRUE(renderIsDark(image.pixel(c.start + QPoint(c.length - 1, 0))));
        EXPECT_FALSE(renderIsDark(image.pixel(c.start + QPoint(0, -2))));
        EXPECT_FALSE(renderIsDark(image.pixel(c.start + QPoint(c.length + 2, 0))));
    }
}

TEST(Renderer, BoxesColoursAndStateRecordsDrawAsTheirKindsSay)
{
    const QImage image = renderDraw(
        {
            renderRecord(RenderTestKind::LightBox, 0, 0, 50, 20),
            renderRecord(RenderTestKind::GreyBox, 60, 0, 110, 20),
            renderRecord(RenderTestKind::Color, 0, 0x0000FF, 0, 0), // red, as Windows writes it: 0x00BBGGRR
            renderRecord(RenderTestKind::ColorLine, 0, 40, 100, 40),
            renderRecord(RenderTestKind::Line, 0, 50, 100, 50),
            renderRecord(RenderTestKind::Frame, 0, 60, 100, 100),
            renderRecord(77, 0, 0, 400, 300), // unknown kinds draw nothing
            renderRecord(RenderTestKind::Frame, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), // damaged: no crash
        },
        kvb::RenderSurface::Printer);
    EXPECT_EQ(image.pixel(25, 10), qRgb(244, 244, 244));
    EXPECT_EQ(image.pixel(85, 10), qRgb(192, 192, 192));
    EXPECT_EQ(image.pixel(50, 40), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 0, 0));
    EXPECT_TRUE(renderIsDark(image.pixel(0, 80)));
    EXPECT_TRUE(renderIsDark(image.pixel(100, 80)));
    EXPECT_TRUE(renderIsDark(image.pixel(50, 100)));
    EXPECT_EQ(image.pixel(50, 80), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(200, 200), qRgb(255, 255, 255));
}

TEST(Renderer, PictureWithoutBytesDrawsOnlyItsFrame)
{
    const QImage framed = renderDraw({renderRecord(RenderTestKind::Picture, 10, 10, 60, 60, QByteArray(), -1)}, kvb::RenderSurface::Printer);
    EXPECT_TRUE(renderIsDark(framed.pixel(10, 30)));
    EXPECT_EQ(renderDarkPixelsIn(framed, QRect(12, 12, 46, 46)), 0);
    const QImage unframed = renderDraw({renderRecord(RenderTestKind::Picture, 10, 10, 60, 60, QByteArray("not a picture"), 0)},
                                 kvb::RenderSurface::Printer);
    EXPECT_EQ(renderDarkPixelsIn(unframed, unframed.rect()), 0);
}

// A damaged job's rectangle far past any page is refused as a damaged job, at once, instead of
// a picture scaled to tens of thousands of pixels or an overflow of the arithmetic.
TEST(Renderer, RectangleFarPastThePageIsRefusedAsADamagedJob)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const struct {
        qint16 kind;
        qint32 right;
        qint32 bottom;
    } cases[] = {
        {RenderTestKind::PictureScaled, 30000, 30000},
        {RenderTestKind::Picture, 2147483647, 100},
        {RenderTestKind::Rtf, 2147483000, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        QElapsedTimer elapsed;
        elapsed.start();
        const int error = kvbtest::ErrorOf([&] {
            renderDraw({renderRecord(c.kind, -10, 0, c.right, c.bottom, png, 0)}, kvb::RenderSurface::Picture);
        });
        EXPECT_EQ(error, kvb::PrintJobDamagedError);
        EXPECT_LT(elapsed.elapsed(), 2000);
    }
}

QByteArray renderBlackBlockRtf()
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48\\b ";
    for (int i = 0; i < 40; ++i)
        rtf += "MMMMMMMMMMMMMM\\par ";
    return rtf + "}";
}

TEST(Renderer, ClippedRtfLeavesTheTopLeftBlockEmpty)
{
    const QImage plain = renderDraw({renderRecord(RenderTestKind::Rtf, 0, 0, 380, 280, renderBlackBlockRtf(), 0, -1)}, kvb::RenderSurface::Printer);
    const QImage clipped =
        renderDraw({renderRecord(RenderTestKind::RtfClip, 0, 0, 380, 280, renderBlackBlockRtf(), 0, -1)}, kvb::RenderSurface::Printer);
    const QRect block(0, 0, 200, 120);
    EXPECT_GT(renderDarkPixelsIn(plain, block), 1000);
    EXPECT_EQ(renderDarkPixelsIn(clipped, block), 0);
    EXPECT_GT(renderDarkPixelsIn(clipped, QRect(210, 0, 160, 120)), 500);
    EXPECT_GT(renderDarkPixelsIn(clipped, QRect(0, 130, 200, 140)), 500);
    // Nothing spills out of the rectangle.
    EXPECT_EQ(renderDarkPixelsIn(plain, QRect(0, 281, 400, 19)), 0);
}

TEST(Renderer, RtfRangeStartsAtTheTopOfTheRectangleAndStopsAtItsEnd)
{
    const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48 MMMM\\par MMMM\\par MMMM\\par}";
    // Characters 5 to 10: the second paragraph only, drawn at the top.
    const QImage second = renderDraw({renderRecord(RenderTestKind::Rtf, 0, 0, 380, 280, rtf, 5, 10)}, kvb::RenderSurface::Printer);
    const QImage all = renderDraw({renderRecord(RenderTestKind::Rtf, 0, 0, 380, 280, rtf, 0, -1)}, kvb::RenderSurface::Printer);
    const QRect firstLine(0, 0, 380, 36);
    const QRect belowFirstLine(0, 40, 380, 200);
    EXPECT_GT(renderDarkPixelsIn(second, firstLine), 100);
    EXPECT_EQ(renderDarkPixelsIn(second, belowFirstLine), 0);
    EXPECT_GT(renderDarkPixelsIn(all, belowFirstLine), 200);
}

class RenderPageTest : public kvbtest::RenderJobTest {};

TEST_F(RenderPageTest, SampleJobPagesMatchTheirReferenceImages)
{
    writeSampleJob();
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvb::RenderPrintJobPageImage(1, 1), QStringLiteral("render-page1.png")));
    EXPECT_TRUE(kvbtest::MatchesReferenceImage(kvb::RenderPrintJobPageImage(2, 1), QStringLiteral("render-page2.png")));
}

TEST_F(RenderPageTest, PagePictureHasThePreviewSizeAndTurnsInLandscape)
{
    writeSampleJob();
    EXPECT_EQ(kvb::RenderPrintJobPageImage(3, 1).size(), QSize(769, 1096));
    EXPECT_EQ(kvb::RenderPrintJobPageImage(3, 2).size(), QSize(1538, 2192));
    kvb::PrintJobEngine().PageOrientation = 2;
    EXPECT_EQ(kvb::RenderPrintJobPageImage(3, 1).size(), QSize(1096, 769));
}

} // namespace

namespace {

class PointedEntriesTest : public kvbtest::RenderJobTest {
protected:
    void TearDown() override
    {
        kvb::PointedEntries() = kvb::PointedEntriesState{};
        kvbtest::RenderJobTest::TearDown();
    }

    // A reconciliation report page: a title row, then the table of pointed entries.
    static void writeReconciliationPage(int firstReference)
    {
        using namespace kvb;
        NewPrintPage();
        PrintJobText({10, 0, 400, 20}, QStringLiteral("Rapprochement bancaire"), PrintJobAlign::Left);
        PrintJobText({126, 20, 200, 40}, QStringLiteral("999,00"), PrintJobAlign::Right); // before the table
        PrintJobText({10, 40, 400, 60}, QStringLiteral("ECRITURES POINTEES"), PrintJobAlign::Left);
        for (int i = 0; i < 2; ++i) {
            const int top = 60 + i * 20;
            PrintJobText({10, top, 68, top + 20}, QStringLiteral("0%1/12/2026").arg(i + 1), PrintJobAlign::Left);
            PrintJobText({68, top, 126, top + 20}, QStringLiteral("BQ"), PrintJobAlign::Left);
            PrintJobText({126, top, 219, top + 20}, i == 0 ? QStringLiteral("1 100,50") : QStringLiteral("1 200,50"), PrintJobAlign::Right);
            PrintJobText({219, top, 264, top + 20}, QString::number(firstReference + i), PrintJobAlign::Left);
            PrintJobText({264, top, 467, top + 20}, QStringLiteral("Virement"), PrintJobAlign::Left);
            PrintJobText({467, top, 560, top + 20}, QStringLiteral("R0000012"), PrintJobAlign::Left);
            PrintJobText({560, top, 700, top + 20}, QStringLiteral("X"), PrintJobAlign::Left);
        }
        EndPrintPage();
    }
};

TEST_F(PointedEntriesTest, ScanAddsEachReferenceOnceAndDrawsNothing)
{
    kvb::OpenPrintJob(QStringLiteral("Rapprochement"));
    writeReconciliationPage(41);
    writeReconciliationPage(42); // 42 again: counted once
    kvb::ClosePrintJob();
    kvb::ScanPrintJobPointedEntries();
    EXPECT_FALSE(kvb::PointedEntries().ScanMode);
    EXPECT_DOUBLE_EQ(kvb::PointedEntries().ScanTotal, 1100.5 + 1200.5 + 1200.5);
    EXPECT_EQ(kvb::PointedEntries().ScanRefList,
              QStringLiteral("/41=1100,5\r\n//42=1200,5\r\n//43=1200,5\r\n/"));
}

TEST_F(PointedEntriesTest, ExtractionGivesTheTableLinesOfEveryPage)
{
    kvb::OpenPrintJob(QStringLiteral("Rapprochement"));
    writeReconciliationPage(41);
    writeReconciliationPage(51);
    kvb::ClosePrintJob();
    const QString lines = kvb::ExtractPrintJobPointedLines();
    EXPECT_FALSE(kvb::PointedEntries().ExtractMode);
    const QStringList rows = lines.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringLiteral("01/12/2026\tBQ\t1 100,50\t41\tVirement\tR0000012\tX"));
    EXPECT_EQ(rows[3], QStringLiteral("02/12/2026\tBQ\t1 200,50\t52\tVirement\tR0000012\tX"));
    // The last page's lines stay in "rqb.txt".
    EXPECT_EQ(QString::fromLatin1(fileBytes(QStringLiteral("temp/KVB/rqb.txt"))).count(QStringLiteral("\r\n")), 2);
}

} // namespace

namespace {

TEST(Renderer, FontRecordsSetTheTargetFontAndAnUnknownNameKeepsTheFamily)
{
    QImage image = renderBlankImage(10, 10);
    QPainter painter(&image);
    kvb::RenderTarget target = kvb::MakeRenderTarget(painter, kvb::RenderSurface::Picture);
    kvb::DrawPrintJobRecord(target, renderRecord(RenderTestKind::Font, 12, -1, 0, -1, "Courier New"), 2, 1);
    EXPECT_EQ(target.font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(target.font.pointSize(), 24); // the zoom enlarges fonts
    EXPECT_TRUE(target.font.bold());
    EXPECT_FALSE(target.font.italic());
    EXPECT_TRUE(target.font.underline());
    kvb::DrawPrintJobRecord(target, renderRecord(RenderTestKind::FontStrike, 9, 0, -1, 0, "Police inconnue xyz", -1),
                            1, 1);
    EXPECT_EQ(target.font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(target.font.pointSize(), 9);
    EXPECT_TRUE(target.font.italic());
    EXPECT_TRUE(target.font.strikeOut());
    kvb::DrawPrintJobRecord(target, renderRecord(RenderTestKind::Font, 9, 0, 0, 0, "Arial", -1), 1, 1);
    EXPECT_FALSE(target.font.strikeOut()); // kind 3 turns strike-through off
    painter.end();
}

} // namespace
