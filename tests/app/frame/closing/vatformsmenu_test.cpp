// The VAT return and form 2646 from the program's own main window: "Formulaire CA3 de TVA..." of
// the prints menu and "Formulaire 'Paiements sur états'..." of the fee menu open their forms, and
// the VAT return aid and the registration statistics are offered.
#include "core/records/prefs/prefs.h"
#include "declarations/ui/vat/fdecltim.h"
#include "declarations/ui/vat/fdecltva.h"
#include "platform/ui/windows/forms.h"
#include "tests/app/programframefixture.h"

#include <gtest/gtest.h>

namespace {

class VatFormsMenu : public kvbtest::ProgramFrameTest {};

TEST_F(VatFormsMenu, BothFormsFromTheirMenus)
{
    start();
    kvb::WritePref(kvb::Pref(165), "12345678900012");
    for (const auto& [menu, entry] : {std::pair{"MenuEtat", 23}, {"MenuEtat", 24}, {"MenuTaxe", 6}, {"MenuTaxe", 41}})
        EXPECT_TRUE(frame->OffersCommand(QString::fromLatin1(menu), entry)) << menu << " " << entry;
    frame->MenuClick(QStringLiteral("MenuEtat"), 24);
    auto* vat = platform::ui::FindForm<kvb::declarations::FDeclTVA>();
    ASSERT_NE(vat, nullptr);
    EXPECT_TRUE(vat->isVisible());
    EXPECT_EQ(vat->windowTitle(), "Déclaration TVA");
    vat->Unload();
    frame->MenuClick(QStringLiteral("MenuTaxe"), 41);
    auto* form2646 = platform::ui::FindForm<kvb::declarations::FDeclTIM>();
    ASSERT_NE(form2646, nullptr);
    EXPECT_TRUE(form2646->isVisible());
    EXPECT_EQ(form2646->windowTitle(), "Paiements sur états");
    form2646->Unload();
}

} // namespace
