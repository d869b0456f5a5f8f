// The levies on interest from the program's own main window: the prints menu's "Prélèvements sur
// intérêts et Déclarations IFU..." opens the IFU history window, and the automatic-entry menu
// offers the monthly levy payment.
#include "declarations/ui/ifu/fhistoifu.h"
#include "platform/ui/windows/forms.h"
#include "tests/app/programframefixture.h"

#include <gtest/gtest.h>

namespace {

class LevyMenus : public kvbtest::ProgramFrameTest {};

TEST_F(LevyMenus, TheHistoryAndThePaymentFromTheirMenus)
{
    start();
    EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuEtat"), 28));
    EXPECT_TRUE(frame->OffersCommand(QStringLiteral("MenuMakro"), 13));
    frame->MenuClick(QStringLiteral("MenuEtat"), 28);
    auto* window = platform::ui::FindForm<kvb::FHistoIFU>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), "Prélèvements sur intérêts et Déclarations IFU...");
    window->Unload();
}

} // namespace
