#include "platform/ui/forms.h"
#include "shell/params/statheadings.h"
#include "shell/ui/params/dparamstat.h"
#include "tests/core/maindbfixture.h"

#include <QTableWidget>

namespace dparamstattest {

class DParamStatTest : public kvbtest::MainDbTest {
protected:
    void SetUp() override
    {
        MainDbTest::SetUp();
        db.Execute(QStringLiteral("CREATE TABLE STAT (NUM COUNTER, [TYPE] SHORT, NATURE TEXT(50), RACINES TEXT(255))"));
        AllowZeroLength(db);
        db.Execute(QStringLiteral("INSERT INTO STAT ([TYPE], NATURE, RACINES) VALUES (2, 'Honoraires', '706')"));
    }

    void TearDown() override
    {
        for (platform::ui::Window* window : platform::ui::Forms())
            window->Unload();
        MainDbTest::TearDown();
    }
};

TEST_F(DParamStatTest, ThreeLinesAreSavedAsThirtyRowsAndReadBackInPlace)
{
    kvb::SaveStatHeadings(1, {{QStringLiteral("Loyers"), QStringLiteral("613")}, {}, {QStringLiteral("Impôts"), QStringLiteral("63")}});
    EXPECT_EQ(Count(db, QStringLiteral("STAT"), QStringLiteral("[TYPE]=1")), 30);
    EXPECT_EQ(Count(db, QStringLiteral("STAT"), QStringLiteral("[TYPE]=2")), 1);
    const QList<kvb::StatHeading> read = kvb::ReadStatHeadings(1);
    ASSERT_EQ(read.size(), 30);
    EXPECT_EQ(read[0].nature, QStringLiteral("Loyers"));
    EXPECT_TRUE(read[1].nature.isEmpty());
    EXPECT_EQ(read[2].roots, QStringLiteral("63"));
}

TEST_F(DParamStatTest, LinesMoveWithinTheGridAndOkWritesThem)
{
    kvb::DParamStat& window = platform::ui::DefaultForm<kvb::DParamStat>();
    window.init(2);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Grille des produits"));
    EXPECT_EQ(window.MSFlexGrid1->item(29, 0)->text(), QStringLiteral("30"));
    EXPECT_EQ(window.MSFlexGrid1->item(0, 1)->text(), QStringLiteral("Honoraires"));
    window.Command1_Click(3);
    EXPECT_EQ(window.MSFlexGrid1->item(0, 1)->text(), QStringLiteral("Honoraires"));
    window.Command1_Click(4);
    EXPECT_EQ(window.MSFlexGrid1->item(1, 1)->text(), QStringLiteral("Honoraires"));
    EXPECT_EQ(window.MSFlexGrid1->currentRow(), 1);
    window.MSFlexGrid1->setCurrentCell(29, 1);
    window.Command1_Click(4);
    EXPECT_EQ(window.MSFlexGrid1->currentRow(), 29);
    window.Command1_Click(0);
    const QList<kvb::StatHeading> read = kvb::ReadStatHeadings(2);
    ASSERT_EQ(read.size(), 30);
    EXPECT_TRUE(read[0].nature.isEmpty());
    EXPECT_EQ(read[1].nature, QStringLiteral("Honoraires"));
}

} // namespace dparamstattest
