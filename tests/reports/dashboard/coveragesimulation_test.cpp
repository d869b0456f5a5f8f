// The funds-coverage simulation of a financial transfer: the dashboard's cash, funds held and
// available funds, moved by the journals' accounts, and the amounts that may be transferred.
#include "print/pagelayout/pagelayoutvalues.h"
#include "reports/annex/annexcalc.h"
#include "reports/dashboard/coveragesimulation.h"
#include "tests/reports/annex/annexfixture.h"

#include <gtest/gtest.h>

namespace {

class CoverageSimulation : public kvbtest::AnnexOfficeTest {
protected:
    void TearDown() override
    {
        kvb::LayoutValues() = kvb::PageLayoutValues{};
        AnnexOfficeTest::TearDown();
    }
    void journal(const char* account, const char* code)
    {
        const qint32 num = addAccount("", account, "JOURNAL", 2);
        db.Execute("UPDATE CPT SET JL=? WHERE NUM=?", {QString::fromLatin1(code), num});
    }
};

TEST_F(CoverageSimulation, EachJournalsAccountMovesItsRow)
{
    const struct {
        const char* source;
        const char* destination;
        double aAfter, dAfter;
    } cases[] = {
        {"51200000", "51210000", 100, 50},  // two banks: D unchanged
        {"56000000", "51200000", 90, 60},   // the deposit account to a bank
        {"50800000", "51200000", 100, 60},  // a "508" account counts nowhere
        {"58000000", "47100000", 90, 50},   // a "5" account outside 51 and 508 counts in A
    };
    for (const auto& c : cases) {
        kvb::CoverageFigures figures;
        figures.aNow = figures.aAfter = 100;
        figures.dNow = figures.dAfter = 50;
        kvb::MoveCoverage(figures, QString::fromLatin1(c.source), QString::fromLatin1(c.destination), 10);
        EXPECT_EQ(figures.aAfter, c.aAfter) << c.source << " " << c.destination;
        EXPECT_EQ(figures.dAfter, c.dAfter) << c.source << " " << c.destination;
    }
}

TEST_F(CoverageSimulation, TheDashboardGivesTheFiguresAndTheAmountsToTransfer)
{
    // A 2 100, B 700, D 1 400 (the fees are 700).
    writeFormulas("TDB_2011", "N530=NUM7061\r\nN109=N530*3\r\nN129=N530\r\nN149=N530*2\r\n");
    journal("53000000", "53");
    journal("51200000", "12");
    const kvb::CoverageFigures figures = kvb::SimulateCoverage("53", "12", 1000);
    EXPECT_FALSE(kvb::AnnexRun().QuietMode);
    EXPECT_DOUBLE_EQ(figures.aNow, 2100);
    EXPECT_DOUBLE_EQ(figures.b, 700);
    EXPECT_DOUBLE_EQ(figures.dNow, 1400);
    EXPECT_DOUBLE_EQ(figures.aAfter, 1100);
    EXPECT_DOUBLE_EQ(figures.dAfter, 2400);
    EXPECT_DOUBLE_EQ(figures.maximum, 56);
    EXPECT_DOUBLE_EQ(figures.toTransferNow, 1344);
    EXPECT_DOUBLE_EQ(figures.toTransferAfter, 344);

    // Past the cash: nothing to transfer.
    const kvb::CoverageFigures emptied = kvb::SimulateCoverage("53", "12", 2000);
    EXPECT_DOUBLE_EQ(emptied.toTransferAfter, 0);
}

} // namespace
