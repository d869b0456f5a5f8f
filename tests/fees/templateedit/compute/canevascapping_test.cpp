// The capping of a project: its captions, the split of the adjustment between its two capping
// lines, a single pair of them whatever the number of runs, and nothing under the 1978 decree.
#include "core/settings/globalsettings.h"
#include "fees/templateedit/compute/canevascapping.h"
#include "tests/fees/note/feenotefixture.h"

namespace {

using kvb::CanCol;
using kvb::CanevasDocument;
using kvb::CanevasKind;

// Runs the capping over a project grid and compares the panel it returns with the lines it leaves.
// A test adds emolument lines with their totals already set, calls MaintainPictECRET, then reads
// the grid back through Lines as one string or counts its rows. The capping writes its adjustment
// into that same grid, so rows can appear or go between two reads. The date and decree set before
// each test put the project under a tariff that caps.
class CanevasCappingTest : public kvbtest::FeeNoteTest {
protected:
    void SetUp() override
    {
        FeeNoteTest::SetUp();
        // The expected captions name EUR after the amounts. The settings are global, so TearDown
        // resets them before the next test.
        kvb::Settings().BookCurrency = QStringLiteral("EUR");
        project.kind = CanevasKind::Project;
        project.SetHeaderValue("DATE", "15/06/2022");
        project.SetHeaderValue("DECRET", "0");
    }
    void TearDown() override
    {
        kvb::ResetGlobalSettings();
        FeeNoteTest::TearDown();
    }

    void Add(const char* account, const char* quantity, const char* article, const char* total)
    {
        // The place is worked out from the account before the row exists, and the rubric that
        // comes with it must then be stored on the new row.
        const auto place = project.grid.GetNewPos(QString::fromLatin1(account), project.fileName);
        const int row = project.grid.InsertRow(place.row);
        project.grid.SetRubric(row, place.colourClass);
        project.grid.SetCell(row, CanCol::Compte, QString::fromLatin1(account));
        project.grid.SetCell(row, CanCol::Qte, QString::fromLatin1(quantity));
        project.grid.SetCell(row, CanCol::Serie, QString::fromLatin1(article));
        project.grid.SetCell(row, CanCol::Col7, QString::fromLatin1(total));
    }

    // The lines as "account:quantity:price:total", joined by blanks.
    QString Lines() const
    {
        QStringList lines;
        for (int r = 1; r <= project.grid.RowCount(); ++r) {
            lines << QStringList{project.grid.Cell(r, CanCol::Compte), project.grid.Cell(r, CanCol::Qte),
                                 project.grid.Cell(r, CanCol::Prix), project.grid.Cell(r, CanCol::Col7)}
                         .join(u':');
        }
        return lines.join(u' ');
    }

    CanevasDocument project;
};

TEST_F(CanevasCappingTest, CaptionsSplitAndCappingLines)
{
    // The ceiling is 10 % of the base, with a floor of 90,00. A base of 10 000 allows 1 000,00, so
    // 1 500,00 loses 500,00; a base of 300 would allow 30,00, so the floor applies and 80,00 gains
    // 10,00. In the last case 400,00 + 190,00 = 590,00 must fall to 90,00: the proportional line
    // gives up its whole 400,00 and the formalities the other 100,00. The quantity, 1 or -1,
    // carries the sign of an adjustment; the price is unsigned.
    const struct {
        const char* base;
        const char* proportional;
        const char* formalities; // "" for none
        const char* caption;
        int state;
        const char* lines;
    } cases[] = {
        {"100 000", "1 500,00", "", "Les émoluments de 1 500,00 EUR ne requièrent pas d'écrêtement.", 1,
         "70620100:100 000::1 500,00"},
        {"10 000", "1 500,00", "",
         "Emoluments de 1 500,00 EUR ramenés à 1 000,00 EUR (maximum 10 % de l'assiette), soit un ajustement de "
         "-500,00 EUR.",
         2, "70620100:10 000::1 500,00 70620190:-1:500,00:-500,00 70612900:1:0,00:0,00"},
        {"300", "80,00", "", "Emoluments de 80,00 EUR portés au minimum de 90,00 EUR, soit un ajustement de 10,00 EUR.", 2,
         "70620100:300::80,00 70620190:1:10,00:10,00 70612900:1:0,00:0,00"},
        {"500", "400,00", "190,00",
         "Emoluments de 590,00 EUR ramenés au minimum de 90,00 EUR, soit un ajustement de 400,00 + 100,00 = -500,00 EUR.", 2,
         "70620100:500::400,00 70620190:-1:400,00:-400,00 70612000:1::190,00 70612900:-1:100,00:-100,00"},
    };
    for (const auto& c : cases) {
        project.grid.Clear();
        Add("70620100", c.base, "40", c.proportional);
        if (*c.formalities != '\0')
            Add("70612000", "1", "43", c.formalities);
        const kvb::CanevasCappingPanel panel = kvb::MaintainPictECRET(project);
        EXPECT_TRUE(panel.visible) << c.base;
        EXPECT_EQ(panel.caption, QString::fromUtf8(c.caption)) << c.base;
        EXPECT_EQ(panel.state, c.state) << c.base;
        EXPECT_EQ(Lines(), QString::fromUtf8(c.lines)) << c.base;
    }
}

TEST_F(CanevasCappingTest, EveryRunLeavesOnePairOfCappingLines)
{
    Add("70620100", "10 000", "40", "1 500,00");
    kvb::MaintainPictECRET(project);
    const QString once = Lines();
    kvb::MaintainPictECRET(project);
    EXPECT_EQ(Lines(), once);
    // The emoluments brought within the cap: the lines go.
    project.grid.SetCell(1, CanCol::Col7, QStringLiteral("900,00"));
    // A base of 10 000 allows 1 000,00, so 900,00 needs no adjustment. Row 1 is still the sale,
    // since the capping lines were placed after it.
    const kvb::CanevasCappingPanel panel = kvb::MaintainPictECRET(project);
    EXPECT_EQ(panel.state, 1);
    EXPECT_EQ(Lines(), QStringLiteral("70620100:10 000::900,00"));
}

TEST_F(CanevasCappingTest, NothingUnderThe1978DecreeNorWithoutCappableLine)
{
    Add("70620100", "10 000", "40", "1 500,00");
    project.SetHeaderValue("DECRET", "2");
    EXPECT_FALSE(kvb::MaintainPictECRET(project).visible);
    EXPECT_EQ(project.grid.RowCount(), 1);
    project.SetHeaderValue("DECRET", "0");
    // The base and total are those capped elsewhere under article 40, so the change to article 41
    // is what makes the panel disappear.
    project.grid.SetCell(1, CanCol::Serie, QStringLiteral("41"));
    const kvb::CanevasCappingPanel panel = kvb::MaintainPictECRET(project);
    EXPECT_FALSE(panel.visible);
    EXPECT_TRUE(panel.caption.isEmpty());
    EXPECT_EQ(project.grid.RowCount(), 1);
}

} // namespace
