/*
 * Checks the background window alone, then inside the main window: it fills the client area at
 * every size tried, and is loaded again after the other windows have been closed.
 */
#include "shell/ui/frmbackground.h"

#include "platform/uiservices/twips.h"
#include "shell/ui/mdimain.h"

#include <QLabel>
#include <QMdiArea>
#include <gtest/gtest.h>

namespace {

TEST(FrmBackground, ShowsTheTitleVersionAndRelease)
{
    kvb::frmBackground background;
    background.Load();
    EXPECT_EQ(background.Caption(), QStringLiteral("Bureau"));
    EXPECT_EQ(background.Label1->text(), QStringLiteral("TALVO COMPTA 6.0"));
    EXPECT_EQ(background.lblRelease->text(), QStringLiteral("Release 01-T du 31/08/2021"));
}

TEST(FrmBackground, FillsTheClientAreaWithTheReleaseAtTheTopRight)
{
    kvb::MDIMain main;
    main.resize(900, 700);
    main.show();
    main.ShowBackground();
    main.ShowBackground(); // again, as every opening of a database does: still one background
    ASSERT_NE(main.Background(), nullptr);
    ASSERT_EQ(main.Area()->subWindowList().size(), 1);

    // The first size is the one already set, so it checks the initial layout; the second checks
    // that the background and its label follow a resize.
    for (const QSize size : {QSize(900, 700), QSize(640, 480)}) {
        main.resize(size);
        // The background sits in an MDI subwindow, and it is that frame which must cover the
        // viewport.
        const QWidget& frame = *main.Background()->parentWidget();
        EXPECT_EQ(frame.geometry(), main.Area()->viewport()->rect());
        const QLabel& release = *main.Background()->lblRelease;
        EXPECT_TRUE(release.isVisible());
        // The label keeps 100 twips from the right and top edges, just under 7 pixels at 96 dpi.
        EXPECT_EQ(release.x(), main.Background()->width() - release.width() - platform::ui::TwipsToPixelsX(100));
        EXPECT_EQ(release.y(), platform::ui::TwipsToPixelsY(100));
    }
}

TEST(FrmBackground, ComesBackWhenTheOpenerClosedEveryWindow)
{
    kvb::MDIMain main;
    main.show();
    main.ShowBackground();
    ASSERT_TRUE(main.CloseOtherWindows());
    // Closing unloads the background too, but the main window still holds the object, so
    // Background() can be followed here.
    EXPECT_FALSE(main.Background()->IsLoaded());

    main.PrepareFrame();
    EXPECT_TRUE(main.Background()->IsLoaded());
    EXPECT_TRUE(main.Background()->isVisible());
}

} // namespace
