// The rent menu's runs from the program's own main window: "Liste des prélèvements...", "Relance
// des impayés..." (rents and farm leases) and "Relance des justificatifs..." have their handlers,
// are enabled, and open their question or window.
#include "accounts/records/classtable.h"
#include "platform/ui/windows/forms.h"
#include "platform/ui/controls/menuarray.h"
#include "rents/ui/letters/fjustif.h"
#include "tests/app/programframefixture.h"
#include "tests/core/questionscript.h"

#include <gtest/gtest.h>

namespace {

class RentRunsMenu : public kvbtest::ProgramFrameTest {
protected:
    void TearDown() override
    {
        kvb::SetClassesAux({});
        ProgramFrameTest::TearDown();
    }
};

TEST_F(RentRunsMenu, TheRowsOpenTheirQuestionsAndWindow)
{
    start();
    // The farm menu asks for its own collectives first.
    kvb::SetClassesAux({{"41110000", "LOCATAIRES", 1}, {"41120000", "PROPRIETAIRES", 2}, {"41130000", "CLIENTS LOCATAIRES FERMAGES", 1},
                        {"41140000", "CLIENTS PROPRIETAIRES FERMAGES", 2}});
    const struct {
        const char* menu;
        int row;
        int mode; // the question asked first, -1 for none
    } rows[] = {{"MenuLoyer", 9, 26}, {"MenuLoyer", 25, 40}, {"MenuFerm", 33, 40}, {"MenuLoyer", 26, -1}};
    for (const auto& r : rows) {
        platform::ui::MenuArray* menu = frame->Menu(r.menu);
        ASSERT_NE(menu, nullptr) << r.menu;
        EXPECT_TRUE(menu->Enabled(r.row)) << r.menu << " " << r.row;
        kvbtest::QuestionScript questions;
        if (r.mode >= 0)
            questions.Answer(r.mode, 0);
        frame->MenuClick(r.menu, r.row);
    }
    kvb::FJustif* proofs = platform::ui::FindForm<kvb::FJustif>();
    ASSERT_NE(proofs, nullptr);
    EXPECT_TRUE(proofs->isVisible());
    EXPECT_EQ(proofs->Caption(), "Relance des justificatifs");
    proofs->Unload();
}

} // namespace
