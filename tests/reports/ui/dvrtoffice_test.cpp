// The funds-coverage simulation as the financial transfer shows it: the table now and after the
// transfer, the figures below zero in red, the maximum in red when below the coverage after, and
// "Virer" handing back the amount to transfer.
#include "entry/autoentries/financialtransfer.h"
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/ui/dvrtoffice.h"
#include "tests/reports/annex/annexfixture.h"
#include "tests/support/whenshownmodal.h"

#include <gtest/gtest.h>

namespace {

class DVrtOfficeTest : public kvbtest::AnnexOfficeTest {
protected:
    void SetUp() override
    {
        AnnexOfficeTest::SetUp();
        kvb::InstallFundsCoverageSimulation();
        for (const auto& [account, code] : {std::pair{"53000000", "53"}, std::pair{"51200000", "12"}}) {
            const qint32 num = addAccount("", account, "JOURNAL", 2);
            db.Execute("UPDATE CPT SET JL=? WHERE NUM=?", {QString::fromLatin1(code), num});
        }
    }
    void TearDown() override
    {
        kvb::FundsCoverageSimulator() = nullptr;
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        AnnexOfficeTest::TearDown();
    }
    static bool red(const QLineEdit& field) { return field.styleSheet().contains(QStringLiteral("#FF0000")); }
};

TEST_F(DVrtOfficeTest, VirerGivesTheAmountToTransferAndTheRedFiguresWarn)
{
    // A 2 100, B 700, D -1 400: the available funds are short.
    writeFormulas("TDB_2011", "N530=NUM7061\r\nN109=N530*3\r\nN129=N530\r\nN149=N530-N109\r\n");
    bool shown = false;
    kvbtest::WhenShownModal<kvb::DVrtOffice>([&](kvb::DVrtOffice& dialog) {
        shown = true;
        EXPECT_EQ(dialog.Caption(), "Simulation du 'Tableau de la couvertures des fonds et des disponibilités'");
        EXPECT_EQ(dialog.Text2[0].text(), "2 100,00");
        EXPECT_EQ(dialog.Text2[6].text(), "1 100,00");
        EXPECT_EQ(dialog.Text2[10].text(), "400,00");
        EXPECT_EQ(dialog.Text2[12].text(), "56,00");
        EXPECT_EQ(dialog.Text2[13].text(), "1 344,00");
        EXPECT_EQ(dialog.Text2[14].text(), "344,00");
        EXPECT_TRUE(red(dialog.Text2[5])) << "D now below zero";
        EXPECT_FALSE(red(dialog.Text2[0]));
        EXPECT_TRUE(red(dialog.Text2[12])) << "the maximum below C after";
        dialog.Command1[1].click();
    });
    const kvb::CoverageAnswer answer = kvb::FundsCoverageSimulator()("53", "12", 1000, true);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(answer.transfer);
    EXPECT_DOUBLE_EQ(answer.amount, 1344);
}

} // namespace
