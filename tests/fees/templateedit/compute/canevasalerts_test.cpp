// The editor's warnings on a project of the post-2016 tariffs: lines still citing the old decree's
// articles 4 and 13, and the statistics panel of a property-sale emolument line.
#include "core/records/tariff/tariffarticlelists.h"
#include "fees/templateedit/compute/canevasalerts.h"
#include "platform/uiservices/msgbox.h"
#include "tests/fees/note/feenotefixture.h"
#include "tests/support/dialogscript.h"

namespace {

using kvb::CanCol;

// Fills a project grid line by line, dated 2022 with the decree left on automatic, and checks
// which lines are reported as citing article 4 or 13 and what the user's reply gives back. The
// dialog script must hold its replies before the alert is called: Yes comes back as true, No as
// false. The article lists are dropped before and after each test, so lists built from one test's
// tariff rows do not serve another.
class CanevasAlertsTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        Article({.number = 55, .reference = "A. 444-91", .cappable = 1, .tab5 = "58"});
        kvb::DropArticleLists();
        project.kind = kvb::CanevasKind::Project;
        project.SetHeaderValue("DATE", "15/06/2022");
        project.SetHeaderValue("DECRET", "0");
    }
    void TearDown() override
    {
        kvb::DropArticleLists();
        FeeNoteTest::TearDown();
    }

    int Add(const char* account, const char* label, const char* article = "")
    {
        const int row = project.grid.InsertRow(project.grid.RowCount() + 1);
        project.grid.SetCell(row, CanCol::Compte, QString::fromLatin1(account));
        project.grid.SetCell(row, CanCol::Nature, QString::fromUtf8(label));
        project.grid.SetCell(row, CanCol::Serie, QString::fromLatin1(article));
        return row;
    }

    kvb::CanevasDocument project;
};

TEST_F(CanevasAlertsTest, AProjectCitingArticle4AsksToCorrect)
{
    kvbtest::DialogScript dialogs;
    Add("70620100", "Vente art. 4");
    Add("70641000", "Honoraires art. 4");
    Add("47100000", "Frais");
    Add("70641000", "Négociation (ART 13)");
    EXPECT_EQ(kvb::CanevasArticle4Lines(project), u"2, 4"_qs);
    const QString prompt = u"Ce projet fait référence au décret du 28 février 2020 et ne devrait donc plus faire "
                           "référence à l'article 4 ou à l'article 13. Cela semble pourtant être le cas à la ligne (aux "
                           "lignes) n°2, 4 du volet 'Calculs'.\r\n\r\nVoulez-vous modifier cette (ces) ligne(s) ?"_qs;
    dialogs.AnswerMsgBox(platform::ui::vbYes, prompt).AnswerMsgBox(platform::ui::vbNo, prompt);
    EXPECT_TRUE(kvb::AlerteArticle4(project));
    EXPECT_FALSE(kvb::AlerteArticle4(project));
    EXPECT_EQ(dialogs.Asked().last().title, u"Attention"_qs);
    // The 1978 decree cites them still: no question.
    project.SetHeaderValue("DECRET", "2");
    EXPECT_FALSE(kvb::AlerteArticle4(project));
    // Still the two questions of the earlier calls, so the false under the 1978 decree came
    // without a dialog, not from a No.
    EXPECT_EQ(dialogs.Asked().size(), 2);
}

} // namespace
