#include "accounts/lookup/pcnchart.h"
#include "tests/accounts/pcnfixture.h"

#include <gtest/gtest.h>

namespace {

class PcnChart : public kvbtest::PcnTest {
protected:
    void SetUp() override
    {
        PcnTest::SetUp();
        createChart({
            {"10", "CAPITAL"},
            {"101", "CAPITAL SOCIAL"},
            {"101000", "CAPITAL APPELE"},
            {"1010001", "CAPITAL APPELE VERSE"},
            {"41", "CLIENTS"},
            {"411", "CLIENTS ORDINAIRES"},
            {"42", "PERSONNEL"},
            {"5", "FINANCIERS"},
            {"512", "BANQUES"},
        });
    }
};

struct PcnchartCase {
    int classDigit;
    std::vector<std::tuple<QString, QString, bool>> rows; // Numéro, Intitulé, bold
};

TEST_F(PcnChart, EachClassIndentedAndMarkedOnTheWholeChart)
{
    const PcnchartCase cases[] = {
        {1,
         {{"10", "CAPITAL", true},
          {"    101", "    CAPITAL SOCIAL", true},
          // Six digits end the tree, even with a longer number below.
          {"                101000", "                - CAPITAL APPELE", false},
          {"                1010001", "                - CAPITAL APPELE VERSE", false}}},
        {4, {{"41", "CLIENTS", true}, {"    411", "    - CLIENTS ORDINAIRES", false}, {"42", "- PERSONNEL", false}}},
        // One digit has no indent; the last entry of the table is a leaf.
        {5, {{"5", "FINANCIERS", true}, {"    512", "    - BANQUES", false}}},
        {7, {}},
    };
    for (const PcnchartCase& c : cases) {
        const std::vector<kvb::PcnRow> rows = kvb::PcnRows(reference, c.classDigit);
        ASSERT_EQ(rows.size(), c.rows.size()) << "class " << c.classDigit;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].numero, std::get<0>(c.rows[i])) << "class " << c.classDigit;
            EXPECT_EQ(rows[i].intitule, std::get<1>(c.rows[i])) << "class " << c.classDigit;
            EXPECT_EQ(rows[i].bold, std::get<2>(c.rows[i])) << rows[i].ncpt.toStdString();
        }
    }
}

TEST_F(PcnChart, TheWholeChartInNumberOrder)
{
    const std::vector<kvb::PcnRow> rows = kvb::PcnRows(reference, 0);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.front().ncpt, "10");
    EXPECT_EQ(rows[6].intitule, "- PERSONNEL");
    EXPECT_EQ(rows.back().lib, "BANQUES");
}

TEST_F(PcnChart, AvailableOnlyWithTheTable)
{
    kvb::SetReferenceDb({});
    EXPECT_FALSE(kvb::PcnAvailable(platform::db::Database()));
    EXPECT_TRUE(kvb::PcnAvailable(reference));
    reference.Execute(QStringLiteral("DROP TABLE PCN"));
    EXPECT_FALSE(kvb::PcnAvailable(reference));
}

} // namespace
