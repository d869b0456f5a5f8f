#include "entry/feeaccounts/journalcounterparts.h"
#include "core/settings/programidentity.h"
#include "tests/entry/postingdbfixture.h"

#include <gtest/gtest.h>

namespace {

class JournalCounterpartsTest : public kvbtest::PostingDbTest {
protected:
    void SetUp() override
    {
        PostingDbTest::SetUp();
        kvb::WritePref(kvb::Pref(22), "1");
        kvb::WritePref(kvb::Pref(160), "1");
        other = addAccount("", "47100000", "DIVERS");
    }

    void addEcr(qint32 noEcr, qint32 numCpt, double mt)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT) VALUES (?, ?, 0, ?, 70, ?)",
                   {noEcr, day, numCpt, mt});
    }

    const QDate day{2026, 3, 16};
    qint32 other = 0;
};

TEST_F(JournalCounterpartsTest, ListingsPrintingCounterparts)
{
    const struct {
        int journal;
        const char* date;
        const char* detailed;
        const char* printed;
        bool expected;
    } cases[] = {
        {70, "16/03/2026", "1", "1", true},  {41, "16/03/2026", "1", "1", true},  {0, "01/01/2001", "1", "1", true},
        {12, "16/03/2026", "1", "1", false}, {70, "31/12/2000", "1", "1", false}, {70, "16/03/2026", "0", "1", false},
        {70, "16/03/2026", "1", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.journal) + " " + c.date);
        kvb::WritePref(kvb::Pref::DateComptable, c.date);
        kvb::WritePref(kvb::Pref(22), c.detailed);
        kvb::WritePref(kvb::Pref(160), c.printed);
        EXPECT_EQ(kvb::IsJlCentraliseImpr(c.journal), c.expected);
    }
}

TEST_F(JournalCounterpartsTest, TheOneExactOppositeIsTheCounterpart)
{
    addEcr(5, fees, 100);
    addEcr(5, client, -100);
    addEcr(5, other, -50);
    QString text;
    EXPECT_EQ(kvb::GetContrepartiesText(day, 5, fees, 70, text, 100), 1);
    EXPECT_EQ(text, ">> 4110-000123 DUPONT");
}

TEST_F(JournalCounterpartsTest, WithoutOneExactOppositeEveryAccountOfTheOtherSignOnce)
{
    addEcr(5, fees, 200);
    addEcr(5, client, -100);
    addEcr(5, other, -100);
    addEcr(5, other, -30);
    QString text;
    EXPECT_EQ(kvb::GetContrepartiesText(day, 5, fees, 70, text, 200), 2);
    EXPECT_EQ(text, ">> 4110-000123 DUPONT\r>> 47100000 DIVERS");
}

TEST_F(JournalCounterpartsTest, NothingForOtherJournalsFirstEntriesOrTheConsultationPost)
{
    addEcr(1, fees, 100);
    addEcr(1, client, -100);
    addEcr(5, fees, 100);
    addEcr(5, client, -100);
    QString text = "x";
    EXPECT_EQ(kvb::GetContrepartiesText(day, 5, fees, 12, text, 100), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(kvb::GetContrepartiesText(day, 1, fees, 70, text, 100), 0);
    kvb::SetProgramExeName("Kvbc");
    EXPECT_EQ(kvb::GetContrepartiesText(day, 5, fees, 70, text, 100), 0);
    kvb::SetProgramExeName("Kvb");
    EXPECT_EQ(kvb::GetContrepartiesText(day, 5, fees, 70, text, 100), 1);
}

} // namespace
