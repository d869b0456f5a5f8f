// "Imprimer" of the building window: the print choice of the question dialog, then the list by
// locality sent to PDF.
#include "platform/ui/windows/forms.h"
#include "rents/ui/building/fimm.h"
#include "tests/core/questionscript.h"
#include "tests/rents/buildinglistfixture.h"

#include "tests/support/qstringprint.h"

#include <gtest/gtest.h>

namespace {

class FImmPrintTest : public kvbtest::BuildingListTest {
protected:
    void TearDown() override
    {
        if (kvb::FImm* window = platform::ui::FindForm<kvb::FImm>())
            window->Unload();
        BuildingListTest::TearDown();
    }
};

TEST_F(FImmPrintTest, TheListByLocalityGoesToPdf)
{
    kvb::FImm& window = platform::ui::DefaultForm<kvb::FImm>();
    window.init();
    {
        kvbtest::QuestionScript questions;
        questions.Answer(21, 1, {}, {{"Option1(16)", true}});
        window.SSCommand1_Click(5);
        EXPECT_EQ(questions.LastShown().texts.value("Option1(15)"), "Liste des immeubles");
        EXPECT_EQ(questions.LastShown().texts.value("Option1(16)"), "Liste des immeubles par localité");
        EXPECT_TRUE(questions.LastShown().hidden.contains("Option1(17)"));
    }
    EXPECT_EQ(output.titles, QStringList{"Liste des immeubles par localité"});
    EXPECT_EQ(output.pdfs, 1);
    const QStringList texts = jobTexts();
    EXPECT_TRUE(texts.contains("69001 LYON"));
    EXPECT_TRUE(texts.contains("75001 PARIS"));
    EXPECT_TRUE(texts.contains("page 2"));
}

TEST_F(FImmPrintTest, NoChoiceNoPrint)
{
    kvb::FImm& window = platform::ui::DefaultForm<kvb::FImm>();
    window.init();
    kvbtest::QuestionScript questions;
    questions.Answer(21, 0, {}, {{"Option1(15)", true}});
    window.SSCommand1_Click(5);
    EXPECT_TRUE(output.titles.isEmpty());
}

} // namespace
