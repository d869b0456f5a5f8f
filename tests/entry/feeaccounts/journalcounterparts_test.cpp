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

// Read once for the whole account, the counterparts of each line are those read line by line.
TEST_F(JournalCounterpartsTest, TheAccountsCounterpartsReadAtOnceAreTheLineByLineOnes)
{
    const QDate later = day.addDays(20);
    addEcr(5, fees, 100); // one exact opposite
    addEcr(5, client, -100);
    addEcr(5, other, -50);
    addEcr(6, fees, 200); // none: every account of the other sign once
    addEcr(6, client, -100);
    addEcr(6, other, -100);
    addEcr(6, other, -30);
    addEcr(1, fees, 10); // a first entry: none
    addEcr(1, client, -10);
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT) VALUES (7, ?, 0, ?, 70, -40)", {later, fees});
    db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, NUMJRL, MT) VALUES (7, ?, 0, ?, 70, 40)", {later, other});
    struct Case {
        QDate date;
        qint32 entry;
        int journal;
        double amount;
    };
    const Case cases[] = {{day, 5, 70, 100}, {day, 6, 70, 200}, {day, 1, 70, 10}, {later, 7, 70, -40}, {day, 5, 12, 100}};
    const kvb::AccountCounterparts all(fees, {}, {});
    const kvb::AccountCounterparts march(fees, day, day);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + " " + std::to_string(c.journal));
        QString expected, atOnce, bounded;
        const int count = kvb::GetContrepartiesText(c.date, c.entry, fees, c.journal, expected, c.amount);
        EXPECT_EQ(all.Text(c.date, c.entry, c.journal, atOnce, c.amount), count);
        EXPECT_EQ(atOnce, expected);
        march.Text(c.date, c.entry, c.journal, bounded, c.amount);
        EXPECT_EQ(bounded, c.date == later ? QString() : expected) << "the dates bound the lines read";
    }
    kvb::SetProgramExeName("Kvbc");
    QString text;
    EXPECT_EQ(kvb::AccountCounterparts(fees, {}, {}).Text(day, 5, 70, text, 100), 0) << "the consultation post";
    kvb::SetProgramExeName("Kvb");
}

} // namespace
