// The article a fee line names: its "?" marker, its information panel and where the panel goes.
#include "core/records/tariff/tariffarticlelists.h"
#include "fees/note/lines/feearticleinfo.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

class FeeArticleInfoTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        FullArticleTables();
        // A property sale of table 5.
        Both({.number = 45, .reference = "A. 444-63", .value = "S;1,5;0", .tab5 = "57"});
        kvb::DropArticleLists();
    }
    void TearDown() override
    {
        kvb::DropArticleLists();
        FeeNoteTest::TearDown();
    }
};

TEST_F(FeeArticleInfoTest, TheMarkerAndThePanelFollowTheLinesArticle)
{
    const struct {
        int decreeOption; // 1 the 2016 tariff, 3 the 2020 tariff, 2 the 1978 decree
        const char* account;
        const char* serie;
        qint32 number;    // the marker shows when above 0
        bool panel;
        const char* title;
        bool horsStat;
    } cases[] = {
        {1, "70611000", "42", 42, true, "Art. A. 444-53 :", false},
        {3, "70611000", "42", 42, true, "Art. A. 444-53 :", false},
        {1, "70620100", "40", 40, true, "Art. A. 444-91 :", true},                          // outside table 5
        {1, "70620100", "45", 45, true, "Art. A. 444-63 (numéro 57 du tableau 5) :", false}, // a property sale
        {1, "70620000", "40", 40, true, "Art. A. 444-91 :", false},                         // not on 706201
        {1, "70611000", "", 0, false, "", false},
        {1, "70611000", "0", 0, false, "", false},
        {1, "70611000", "999", 999, false, "", false}, // no such article
        {2, "70620000", "3S", 0, false, "", false},    // a 1978 series is no article
        {2, "70620000", "42", 42, false, "", false},   // the 1978 decree has no article tables
    };
    for (const auto& c : cases) {
        note.Clear();
        Tariff(c.decreeOption, "15/03/2022");
        const int row = Line(c.account, "Ligne", "", c.serie);
        EXPECT_EQ(kvb::FeeLineArticleNumber(note, row), c.number) << c.serie;
        kvb::ArticlePanel panel;
        EXPECT_EQ(kvb::FeeLineArticlePanel(note, row, panel), c.panel) << c.account << " " << c.serie;
        if (!c.panel)
            continue;
        EXPECT_TRUE(panel.shown);
        EXPECT_EQ(panel.title, QString::fromUtf8(c.title));
        EXPECT_EQ(panel.horsStatCsn, c.horsStat) << c.account << " " << c.serie;
    }
}

TEST_F(FeeArticleInfoTest, ThePanelGoesUnderTheCellOrEndsJustBelowItsTop)
{
    const struct {
        int cellTop, panelHeight, windowHeight, top;
    } cases[] = {
        {1000, 2400, 6000, 1600}, // room below: 600 under the cell's top
        {1000, 2400, 4805, 1600}, // just fits: ends 805 above the bottom
        {1000, 2400, 4804, -1040}, // would pass: ends 360 under the cell's top
        {3000, 2400, 5000, 960},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvb::FeeArticlePanelTop(c.cellTop, c.panelHeight, c.windowHeight), c.top) << c.cellTop << " " << c.windowHeight;
}

} // namespace
