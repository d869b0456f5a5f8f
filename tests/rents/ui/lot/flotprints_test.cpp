// The lot window's "Imprimer" in the list view offscreen: its five choices, a list of lots to
// PDF, and the export written into the test desktop.
#include "rents/ui/lot/flot.h"
#include "tests/core/questionscript.h"
#include "tests/rents/testdesktop.h"
#include "tests/rents/ui/common/rentwindowprintfixture.h"
#include "tests/support/dialogscript.h"

#include <gtest/gtest.h>

namespace kvbtest {
namespace {

class FLotPrintsTest : public RentWindowPrintTest {
protected:
    void SetUp() override
    {
        RentWindowPrintTest::SetUp();
        db.Execute("INSERT INTO CB_TYPEIMMEUBLE (LIB, ORDRE) VALUES ('APPARTEMENT', 1)");
    }

    void TearDown() override
    {
        if (kvb::FLot* window = platform::ui::FindForm<kvb::FLot>())
            window->Unload();
        RentWindowPrintTest::TearDown();
    }

    kvb::FLot& openLots()
    {
        commands.Run("MenuLoyer", int(kvb::rents::MenuLoyerItem::Lots));
        kvb::FLot* window = platform::ui::FindForm<kvb::FLot>();
        if (window == nullptr)
            throw std::runtime_error("FLot not opened");
        if (window->PictListe->isHidden())
            window->SSCommand1_Click(7);
        return *window;
    }
};

TEST_F(FLotPrintsTest, TheListOfAllLotsGoesToPdf)
{
    kvb::FLot& window = openLots();
    ASSERT_TRUE(window.SSCommand1[5].isEnabled());
    QuestionScript questions;
    questions.Answer(21, 1, {}, {{"Option1(15)", true}});
    window.SSCommand1_Click(5);
    const auto& shown = questions.LastShown();
    EXPECT_EQ(shown.texts.value("Option1(27)"), "Liste des lots ayant une part locataire de CRL");
    EXPECT_EQ(shown.texts.value("Option1(28)"), "Export Excel de tous les lots");
    EXPECT_EQ(shown.texts.value("Check7"), "Lots soumis à TVA seulement");
    EXPECT_EQ(output.titles, QStringList{"Liste des lots"});
    EXPECT_EQ(output.pdfs, 1);
    EXPECT_TRUE(jobTexts().contains("00002"));
}

TEST_F(FLotPrintsTest, TheExportLandsOnTheDesktop)
{
    kvb::FLot& window = openLots();
    TestDesktop desktop(path("Bureau"));
    QuestionScript questions;
    questions.Answer(21, 1, {}, {{"Option1(28)", true}});
    DialogScript dialogs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, "Excel");
    dialogs.AnswerMsgBox(platform::ui::vbOK, "EXPORT-LOT.XLS");
    window.SSCommand1_Click(5);
    const QByteArray bytes = desktop.read("EXPORT-LOT.XLS");
    EXPECT_EQ(bytes.count("\r\n"), 3) << "headings and two lots";
    EXPECT_TRUE(output.titles.isEmpty());
}

} // namespace
} // namespace kvbtest
