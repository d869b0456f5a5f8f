// The owners' remittance and supplier invoices from the program's own main window: "Loyers" and
// "Fermages" "Reversement..." and "Loyers" "Echéancier des factures..." are enabled, "Décompte..."
// of the remittance window waits for an owner, and the schedule opens.
#include "accounts/records/classtable.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/controls/menuarray.h"
#include "rents/ui/remittance/drevdet.h"
#include "rents/ui/owners/ffact.h"
#include "tests/app/programframefixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

class RemittanceMenu : public kvbtest::ProgramFrameTest {
protected:
    void TearDown() override
    {
        if (kvb::FFact* window = platform::ui::FindForm<kvb::FFact>())
            window->Unload();
        kvb::SetClassesAux({});
        ProgramFrameTest::TearDown();
    }
};

TEST_F(RemittanceMenu, EntriesAreEnabledAndOpenTheirWindows)
{
    start();
    kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}, {"41130000", "CLIENTS LOCATAIRES FERMAGES", 1},
                        {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
    // The opening shows the plain entries or their advance sub-menus, never both.
    for (const auto& [menu, plain] : {std::pair{"MenuLoyer", 10}, {"MenuLoyer", 13}, {"MenuFerm", 15}, {"MenuFerm", 18}})
        EXPECT_NE(frame->Menu(menu)->Visible(plain), frame->Menu(menu)->Visible(plain + 1)) << menu << " " << plain;
    for (const auto& [menu, row] : {std::pair{"MenuLoyer", 13}, std::pair{"MenuLoyer", 18}, std::pair{"MenuFerm", 18}}) {
        ASSERT_NE(frame->Menu(menu), nullptr) << menu;
        EXPECT_TRUE(frame->Menu(menu)->Enabled(row)) << menu << " " << row;
    }
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DRevDet>([&](kvb::DRevDet& window) {
        shown = true;
        EXPECT_TRUE(window.Caption().startsWith("Reversement - Ecriture n°"));
        EXPECT_FALSE(window.Command1[5].isEnabled());
        window.close();
    });
    frame->MenuClick(QStringLiteral("MenuLoyer"), 13);
    EXPECT_TRUE(shown);
    frame->MenuClick(QStringLiteral("MenuLoyer"), 18);
    kvb::FFact* schedule = platform::ui::FindForm<kvb::FFact>();
    ASSERT_NE(schedule, nullptr);
    EXPECT_TRUE(schedule->isVisible());
}

} // namespace
