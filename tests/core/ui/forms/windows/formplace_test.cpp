/*
 * Checks how windows are sized and placed, in two layers. PlaceFormRect works in twips on plain
 * numbers, so its tables need no window; the FormPlaceTest cases place real windows inside the
 * main window or over it and compare their frames in pixels. The windows already shown, the main
 * window's size and a registered menu picture feed the results. That picture and the application
 * style are global, so the tests that set them undo it before they end.
 */
#include "core/ui/forms/windows/formplace.h"
#include "core/ui/forms/menus/menubar.h"
#include "platform/uiservices/twips.h"
#include "tests/core/mdiframefixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QVBoxLayout>

namespace {

TEST(PlaceFormRect, SizesByWindowName)
{
    // The same name can give different widths by screen: FCpt takes 8200 twips on the 640-pixel
    // screen and 11210 on the 800-pixel one.
    const QSize small(640, 480), medium(800, 800), large(1024, 768);
    // No width rule in the table gives 5000, so that result shows a window that kept its current
    // width.
    const int current = 5000;
    const struct {
        const char* name;
        QSize screen;
        int width;
        int height;
    } cases[] = {
        {"FCourrier", small, 8800, 6050},
        {"DRechEcr", large, 5000, 6120},
        {"DeclCRP", medium, 9030, 6050},
        {"FCpt", small, 8200, 6050},
        {"FCpt", medium, 11210, 6050},
        {"FCptG", large, 14450, 6050},
        {"FTaxe", small, 8200, 6050},
        {"DCan", medium, 11000, 6050},
        {"FHisto", large, 11000, 6050},
        {"FPt", medium, 11000, 6050},
        {"FEtebac", medium, 11000, 6050},
        {"FPtHypo", medium, 11000, 6050},
        {"FJlGen", medium, 5000, 6050},
        {"FConsiDef", small, 5000, 6050},
        {"FFactu", large, 5000, 6050},
        {"FDas2", small, 12500, 6050},
        {"FBail", large, 8200, 6050},
        // Names are compared as written.
        {"fcpt", large, 8200, 6050},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With no window shown and a main window of 20000 by 12000 twips there is nothing to
        // cascade from, so left and top stay 0.
        const kvb::FormRect rect =
            kvb::PlaceFormRect(QString::fromUtf8(c.name), current, 0, c.screen, QSize(20000, 12000));
        EXPECT_EQ(rect.width, c.width);
        EXPECT_EQ(rect.height, c.height);
        EXPECT_EQ(rect.left, 0);
        EXPECT_EQ(rect.top, 0);
    }
}

TEST(PlaceFormRect, CascadesBelowTheShownWindowsWhereTheMainWindowHasRoom)
{
    const QSize screen(1024, 768);
    // Each window already shown moves the next by 320 twips right and down, so two give 640. The
    // axes are judged apart: a main window 8940 wide is exactly 8200 + 640 + 100, so left falls
    // back to 0 while top stays 640. A screen 600 pixels high gets no cascade, one of 601 does.
    const struct {
        const char* what;
        int shown;
        QSize screen;
        QSize main;
        int left;
        int top;
    } cases[] = {
        {"first window", 0, screen, QSize(20000, 12000), 0, 0},
        {"third window", 2, screen, QSize(20000, 12000), 640, 640},
        {"800 x 600 screen", 2, QSize(800, 600), QSize(20000, 12000), 0, 0},
        {"601 pixels high", 1, QSize(800, 601), QSize(20000, 12000), 320, 320},
        // 8200 + 640 + 100 and 6050 + 640 + 500 are needed, strictly.
        {"exactly too narrow", 2, screen, QSize(8940, 12000), 0, 640},
        {"just wide enough", 2, screen, QSize(8941, 12000), 640, 640},
        {"exactly too low", 2, screen, QSize(20000, 7190), 640, 0},
        {"just high enough", 2, screen, QSize(20000, 7191), 640, 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The current width of 1 must not come through: this name takes 8200 on these screens, the
        // figure that the width limits in the table start from.
        const kvb::FormRect rect = kvb::PlaceFormRect(QStringLiteral("FSaisie"), 1, c.shown, c.screen, c.main);
        EXPECT_EQ(rect.left, c.left);
        EXPECT_EQ(rect.top, c.top);
        EXPECT_EQ(rect.width, 8200);
    }
}

TEST(PlaceFormRect, JournalVariablesTakeTheMainWindowsHeightBelowTheirTop)
{
    const QSize screen(1024, 768), main(15000, 11000);
    const kvb::FormRect first = kvb::PlaceFormRect(QStringLiteral("DVarJTX"), 7000, 0, screen, main);
    EXPECT_EQ(first.width, 7000);
    // The first window gets 11000 - 1290 = 9710 twips. The second starts 320 lower and gets 9390,
    // so both end at the same bottom edge.
    EXPECT_EQ(first.height, 11000 - 1290);

    const kvb::FormRect second = kvb::PlaceFormRect(QStringLiteral("DVarJTX"), 7000, 1, screen, main);
    EXPECT_EQ(second.top, 320);
    EXPECT_EQ(second.height, 11000 - 1290 - 320);
}

class FormPlaceTest : public kvbtest::MdiFrameTest {
protected:
    // The window's frame in pixels, as placed.
    static QRect frameOf(platform::ui::Window& window)
    {
        // An adopted window sits in an MDI subwindow, whose geometry is the frame in MDI
        // coordinates. A top-level window has none, and its own outer frame is in screen
        // coordinates.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget()))
            return sub->geometry();
        return window.frameGeometry();
    }
    // Width and height are converted as lengths, not taken from converted edges, which could round
    // differently.
    static QRect pixels(int left, int top, int width, int height)
    {
        return {platform::ui::TwipsToPixelsX(left), platform::ui::TwipsToPixelsY(top),
                platform::ui::TwipsToPixelsX(width), platform::ui::TwipsToPixelsY(height)};
    }
    int mainHeightTwips() { return platform::ui::PixelsToTwipsY(main().frameGeometry().height()); }
};

TEST_F(FormPlaceTest, AThirdRecordWindowOpensBelowTheTwoShown)
{
    platform::ui::Window first(QStringLiteral("FCpt")), second(QStringLiteral("FSaisie"));
    platform::ui::Window background(QStringLiteral("frmBackground")), tech(QStringLiteral("FTech"));
    platform::ui::Window hidden(QStringLiteral("FHisto")), third(QStringLiteral("FCourrier"));
    // Four windows are shown, yet the expected offset of 640 twips counts two: frmBackground and
    // FTech are left out, and so is FHisto, which is loaded but not shown.
    for (platform::ui::Window* shown : {&first, &second, &background, &tech}) {
        adopt(*shown);
        shown->Show();
    }
    adopt(hidden);
    hidden.Load();
    adopt(third);
    third.Load();

    // Loaded but not yet shown, the third window does not count itself.
    kvb::PlaceForm(third);
    EXPECT_EQ(frameOf(third), pixels(640, 640, 8800, 6050));
}

TEST_F(FormPlaceTest, AWindowIsNeverPlacedSmallerThanItsControlsNeed)
{
    platform::ui::Window window(QStringLiteral("FCourrier"));
    auto* column = new QVBoxLayout(&window);
    for (int i = 0; i < 40; ++i)
        column->addWidget(new QLineEdit(&window));
    adopt(window);
    window.Load();

    kvb::PlaceForm(window);
    const QRect placed = frameOf(window);
    EXPECT_EQ(placed.topLeft(), pixels(0, 0, 0, 0).topLeft());
    EXPECT_EQ(placed.width(), platform::ui::TwipsToPixelsX(8800));
    EXPECT_GE(placed.height(), window.minimumSizeHint().height()); // forty boxes need more than 6050 twips
}

TEST_F(FormPlaceTest, TopLevelWindowsArePlacedByTheirOuterFrame)
{
    // The menu gives the bar a height, so that the client area starts lower than the bar and a
    // place counted from the wrong origin would show.
    main().menuBar()->addMenu(QStringLiteral("Comptabilité"));
    platform::ui::DoEvents();
    platform::ui::Window dialog(QStringLiteral("DRechEcr"));
    dialog.resize(300, 200);
    dialog.Show();
    // PlaceForm() sets the outer size, so the border is measured beforehand and added in the last
    // check: 6120 twips is the height with the frame, while the width of 300 is kept.
    const QSize border = dialog.frameGeometry().size() - dialog.size();

    // Placed once shown, the window counts itself among the shown ones; its place counts from the
    // main window's client area, below the menu bar, as an inner window's does.
    kvb::PlaceForm(dialog);
    const QPoint cascaded(platform::ui::TwipsToPixelsX(320), platform::ui::TwipsToPixelsY(320));
    const QPoint client = main().centralWidget()->mapToGlobal(QPoint(0, 0));
    EXPECT_GT(client.y(), main().menuBar()->mapToGlobal(QPoint(0, 0)).y());
    EXPECT_EQ(dialog.frameGeometry().topLeft(), client + cascaded);
    EXPECT_EQ(dialog.size() + border, QSize(300 + border.width(), platform::ui::TwipsToPixelsY(6120)));
}

TEST_F(FormPlaceTest, CentresOnTheMainWindowAndMdiChildrenHigher)
{
    // Away from the screen's corner, screen and main-window coordinates differ, so mixing them up
    // would show.
    main().move(40, 30);
    platform::ui::DoEvents();
    const QRect outer = main().frameGeometry();

    platform::ui::Window child(QStringLiteral("FCpt"));
    // Here the subwindow is sized, frame included, so 300 and 200 enter the formula as they are.
    // The dialog further down is sized without its frame, and its outer size is read back.
    adopt(child).resize(300, 200);
    child.Show();
    kvb::CentreForm(main(), child);
    const QRect placed = frameOf(child);
    // A child's left counts from the MDI area, without the main window's own x, while its top
    // includes the main window's y and then goes 800 twips higher. One pixel of tolerance covers
    // the halving and the conversion.
    EXPECT_NEAR(placed.x(), (outer.width() - 300) / 2.0, 1);
    EXPECT_NEAR(placed.y(), outer.y() + (outer.height() - 200) / 2.0 - platform::ui::TwipsToPixelsY(800), 1);

    platform::ui::Window dialog(QStringLiteral("DQuestDiv"));
    dialog.resize(300, 200);
    dialog.Show();
    kvb::CentreForm(main(), dialog);
    const QRect frame = dialog.frameGeometry();
    EXPECT_NEAR(frame.x(), outer.x() + (outer.width() - frame.width()) / 2.0, 1);
    EXPECT_NEAR(frame.y(), outer.y() + (outer.height() - frame.height()) / 2.0, 1);
}

// A dialog that no code sized is centred at the size its controls ask, not at a new window's
// default size with its rows spread apart.
TEST_F(FormPlaceTest, ADialogNoCodeSizedIsCentredAtTheSizeItsControlsAsk)
{
    const auto addRows = [](QWidget& dialog) {
        auto* column = new QVBoxLayout(&dialog);
        for (int i = 0; i < 3; ++i)
            column->addWidget(new QLineEdit(&dialog));
    };
    // The size the toolkit shows such a dialog at when nothing places it.
    QWidget shownAlone;
    addRows(shownAlone);
    shownAlone.show();
    platform::ui::Window dialog(QStringLiteral("DImpJl"));
    addRows(dialog);
    // Loaded, but neither shown nor resized, so that no size has been asked for when it is
    // centred.
    dialog.Load();
    kvb::CentreForm(main(), dialog);
    EXPECT_EQ(dialog.size(), shownAlone.size());
}

TEST_F(FormPlaceTest, RentWindowsFillTheHeightLeftByTheMenuBar)
{
    // The picture matters only while visible: it then takes a further 90 twips off the height.
    QLabel picture(&main());
    kvb::SetPictMenuBar(&picture);
    const struct {
        const char* name;
        bool pictureShown;
        int width; // 0: kept
        int margin;
    } cases[] = {
        {"FLocataire", false, 8800, 0},
        {"FLocataire", true, 8800, 90},
        {"FBail", false, 0, 0},
        {"FBailFerm", true, 0, 90},
        {"FLot", false, 0, 0},
        {"FImm", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picture.setVisible(c.pictureShown);
        platform::ui::Window window(QString::fromUtf8(c.name));
        adopt(window).setGeometry(50, 60, 320, 240);
        window.Show();
        // pixels() takes twips, so the kept width is converted here and goes back to pixels in the
        // check.
        const int keptWidth = platform::ui::PixelsToTwipsX(320);

        kvb::PlaceFormTopLeft(window);
        // With the picture shown, a main window 11000 twips high would leave 11000 - 750 - 255 -
        // 90 - 150 = 9755.
        const int height = mainHeightTwips() - 750 - 255 - c.margin - 150;
        EXPECT_EQ(frameOf(window), pixels(0, 0, c.width != 0 ? c.width : keptWidth, height));
    }
    // A register placed at the top keeps its width and reaches down to the main window's margin.
    picture.setVisible(true);
    platform::ui::Window considef(QStringLiteral("FConsiDef"));
    adopt(considef).setGeometry(50, 60, 320, 240);
    considef.Show();
    kvb::PlaceFormAtTop(considef);
    // The last 150 twips are not taken off here, so the register reaches lower than a rent window:
    // 9905 against 9755 for a main window of 11000.
    EXPECT_EQ(frameOf(considef), pixels(0, 0, platform::ui::PixelsToTwipsX(320), mainHeightTwips() - 750 - 255 - 90));
    // The label dies with this test, so the registered pointer is cleared first.
    kvb::SetPictMenuBar(nullptr);
}

TEST_F(FormPlaceTest, PagedReturnsTakeTheClientAreasHeightAndWidthOrTheirOwn)
{
    for (const bool fullWidth : {true, false}) {
        SCOPED_TRACE(fullWidth);
        platform::ui::Window window(QStringLiteral("DFicCSN"));
        adopt(window).setGeometry(50, 60, 320, 240);
        window.Show();
        const QRect before = frameOf(window);
        // The window's parent is its MDI subwindow, and the parent of that is the viewport of the
        // MDI area, the space to be filled.
        const QWidget* client = window.parentWidget()->parentWidget();

        kvb::PlaceFormFillingMain(window, fullWidth);
        const QRect placed = frameOf(window);
        EXPECT_EQ(placed.topLeft(), QPoint(0, 0));
        EXPECT_NEAR(placed.height(), client->height(), 1);
        EXPECT_NEAR(placed.width(), fullWidth ? client->width() : before.width(), 1);
    }
}

// Built on Fusion so that the desktop's style plays no part; only the MDI frame width is fixed,
// and other metrics pass through.
class FormplaceFrameStyle : public QProxyStyle {
public:
    FormplaceFrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_MdiSubWindowFrameWidth)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

TEST(CalcFrameWidth, CountsTheBorderBeyondFourPixels)
{
    // Only the name is kept, because setStyle() deletes the style it replaces and a pointer to it
    // would dangle.
    const QString before = QApplication::style()->name();
    QApplication::setStyle(new FormplaceFrameStyle);
    kvb::CalcFrameWidth();
    // Each pixel beyond 4 counts 45 twips, so a border of 6 gives 90.
    EXPECT_EQ(kvb::FrameWidth(), (6 - 4) * 45);
    QApplication::setStyle(before);
    // The width is stored until it is calculated again; without this call later tests would still
    // read 90.
    kvb::CalcFrameWidth();
}

} // namespace
