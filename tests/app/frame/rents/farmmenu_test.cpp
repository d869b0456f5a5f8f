// The "Fermages" menu of the program's own main window on a new office: the entries built are
// offered, and an entry passes the guard, the farm collectives being in the chart, and opens its window.
#include "accounts/records/classtable.h"
#include "farm/ui/references/ddepart.h"
#include "farm/ui/lease/fbailferm.h"
#include "platform/ui/windows/forms.h"
#include "tests/app/programframefixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

class FarmMenu : public kvbtest::ProgramFrameTest {};

TEST_F(FarmMenu, TheBuiltEntriesAreOfferedBehindTheGuard)
{
    start();
    platform::ui::MenuArray* menu = frame->Menu(QStringLiteral("MenuFerm"));
    ASSERT_NE(menu, nullptr);
    for (const int built : {0, 1, 2, 3, 5, 6, 8, 9, 10, 11, 22, 24, 25, 27, 28, 29, 31, 34})
        EXPECT_TRUE(menu->Enabled(built)) << built;

    // A new office's chart holds the farm collectives the guard asks for.
    ASSERT_NE(kvb::FindClassEntry(QStringLiteral("4113")), 0);
    ASSERT_NE(kvb::FindClassEntry(QStringLiteral("4114")), 0);
    bool shown = false;
    kvbtest::WhenShownModal<kvb::farm::DDepart>([&](kvb::farm::DDepart& dialog) {
        shown = true;
        dialog.Command1[3].click();
    });
    frame->MenuClick(QStringLiteral("MenuFerm"), 1);
    EXPECT_TRUE(shown);

    // "Baux..." opens the farm-lease window on its list.
    frame->MenuClick(QStringLiteral("MenuFerm"), 0);
    kvb::farm::FBailFerm* leases = platform::ui::FindForm<kvb::farm::FBailFerm>();
    ASSERT_NE(leases, nullptr);
    EXPECT_TRUE(leases->isVisible());
    EXPECT_TRUE(leases->Caption().startsWith("Liste des BAUX"));
    leases->Unload();
}

} // namespace
