#include "tasks/followup/secondtimecumuls.h"

#include "accounts/records/classtable.h"
#include "core/amounts/amounts.h"
#include "core/settings/amountsettings.h"
#include "print/job/printjob.h"
#include "reports/ledger/balanceprint.h"
#include "reports/ledger/grandlivre.h"
#include "tests/print/printjobfixture.h"
#include "tests/tasks/taskdbfixture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class SecondTimeCumuls : public kvbtest::TaskDbTest {
protected:
    void SetUp() override
    {
        TaskDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
    }
    void TearDown() override
    {
        kvb::SetClassesAux({});
        kvbtest::StopPrintEngine();
        TaskDbTest::TearDown();
    }

    void line(int noecr, const QDate& day, int avance, double mt)
    {
        db.Execute("INSERT INTO ECR (NOECR, DATE, AVANCE, NUMCPT, MT, NUMJRL, LIBELLE) VALUES (?, ?, ?, ?, ?, 1, 'X')",
                   {noecr, day, avance, dupont, mt});
    }

    QStringList printed(const QString& date, const QList<kvb::SecondTimeCumulsGroup>& groups)
    {
        kvb::OpenPrintJob(QStringLiteral("Cumuls pour inspection"));
        kvb::PrintSecondTimeCumuls(date, groups);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    // The call drawing the text in the row (top at row × 14 + 89), or empty.
    static QString cell(const QStringList& calls, int row, const QString& text)
    {
        const QString top = QStringLiteral(",%1,").arg(row * 14 + 89);
        for (const QString& call : calls) {
            if (call.contains(QLatin1Char('[') + text + QLatin1Char(']')) && call.contains(top))
                return call;
        }
        return {};
    }

    static QString amount(double value) { return kvb::FormatNum(value, kvb::AmountFormat()); }
};

TEST_F(SecondTimeCumuls, EachGroupRunsItsLedgerThenItsBalanceAndTheFirstFailureStops)
{
    kvb::SetClassesAux({{QStringLiteral("41100000"), QStringLiteral("CLIENTS"), 1}, {QStringLiteral("41200000"), QStringLiteral("AUTRES"), 2}});
    const struct {
        int failingCall; // 0 none
        bool gathered;
        QStringList calls;
        QStringList names;
    } cases[] = {
        {0, true, {"GL1", "BAL1", "GL2", "BAL2", "GL3", "BAL3"}, {"COMPTES GENERAUX", "COMPTES 4110", "COMPTES 4120"}},
        {3, false, {"GL1", "BAL1", "GL2"}, {"COMPTES GENERAUX"}},
        {4, false, {"GL1", "BAL1", "GL2", "BAL2"}, {"COMPTES GENERAUX"}},
    };
    for (const auto& c : cases) {
        QStringList calls;
        const auto run = [&calls, &c](const char* what, int type, std::array<double, 4>& totals) {
            calls << QString::fromLatin1(what) + QString::number(type);
            totals = {double(type), double(10 * type), 1, 2};
            return calls.size() != c.failingCall;
        };
        const kvb::SecondTimeCumulsReports reports{[&](int type) { return run("GL", type, kvb::LedgerTotals()); },
                                                   [&](int type) { return run("BAL", type, kvb::BalanceTotals()); }};
        QList<kvb::SecondTimeCumulsGroup> groups;
        EXPECT_EQ(kvb::GatherSecondTimeCumuls(reports, groups), c.gathered) << c.failingCall;
        EXPECT_EQ(calls, c.calls) << c.failingCall;
        QStringList names;
        for (const kvb::SecondTimeCumulsGroup& group : groups)
            names << group.name;
        EXPECT_EQ(names, c.names) << c.failingCall;
        if (c.gathered) {
            EXPECT_EQ(groups[2].ledger, (std::array<double, 4>{3, 30, 1, 2}));
            EXPECT_EQ(groups[2].balance, (std::array<double, 4>{3, 30, 1, 2}));
        }
    }
}

// Posted lines of an entry up to the date: the debits under "DEBIT", the credits under "CREDIT".
TEST_F(SecondTimeCumuls, TheCentralisationBlockSumsThePostedLinesUpToTheDate)
{
    line(1, QDate(2024, 3, 1), 0, -150);
    line(1, QDate(2024, 3, 1), 0, 60);
    line(2, QDate(2024, 3, 31), 0, 40);
    line(3, QDate(2024, 4, 1), 0, -7);   // after the date
    line(4, QDate(2024, 3, 2), 9, -11);  // typed in advance
    line(0, QDate(2024, 3, 2), 0, -13);  // no entry
    kvb::SecondTimeCumulsGroup general{QStringLiteral("COMPTES GENERAUX"), {1, 2, 3, 4}, {5, 6, 7, 8}};
    const QStringList calls = printed(QStringLiteral("31/03/2024"), {general});
    EXPECT_TRUE(calls.join('\n').contains("[En date du 31.03.2024]"));
    EXPECT_TRUE(cell(calls, 2, "CUMUL CENTRALISATION").startsWith("text 10,117,160,131"));
    EXPECT_TRUE(cell(calls, 2, "DEBIT").startsWith("text 160,117,270,131"));
    EXPECT_TRUE(cell(calls, 2, "CREDIT").startsWith("text 270,117,380,131"));
    EXPECT_EQ(cell(calls, 3, amount(150)), "text 160,131,270,145 [" + amount(150) + "] 2") << "debits, right-aligned";
    EXPECT_EQ(cell(calls, 3, amount(100)), "text 270,131,380,145 [" + amount(100) + "] 2") << "credits";
    EXPECT_TRUE(cell(calls, 6, "COMPTES GENERAUX").startsWith("text 10,173,160,187"));
    for (const char* heading : {"Cumul DEBIT", "Cumul CREDIT", "Soldes DEBITEURS", "Soldes CREDITEURS"})
        EXPECT_FALSE(cell(calls, 6, heading).isEmpty()) << heading;
    EXPECT_TRUE(cell(calls, 7, amount(4)).startsWith("text 490,")) << "the ledger's fourth total";
    EXPECT_TRUE(cell(calls, 8, amount(8)).startsWith("text 490,")) << "the balance's fourth total";
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")).size(), 1);
}

TEST_F(SecondTimeCumuls, AGroupThatWouldStartBelowRow58BeginsANewPage)
{
    QList<kvb::SecondTimeCumulsGroup> groups;
    for (int g = 0; g < 12; ++g)
        groups.append({QStringLiteral("COMPTES %1").arg(4100 + g), {}, {}});
    const QStringList calls = printed(QStringLiteral("31/03/2024"), groups);
    EXPECT_EQ(calls.filter(QRegularExpression("^page ")), (QStringList{"page 1", "page 2"}));
    EXPECT_FALSE(cell(calls, 56, "COMPTES 4110").isEmpty()) << "the eleventh group ends page 1";
    EXPECT_FALSE(cell(calls, 2, "COMPTES 4111").isEmpty()) << "the twelfth starts page 2 at row 2";
    const qsizetype secondPage = calls.indexOf("page 2");
    EXPECT_GT(calls.indexOf(cell(calls, 2, "COMPTES 4111")), secondPage);
    EXPECT_TRUE(cell(calls, 2, "CUMUL CENTRALISATION").isEmpty() || calls.indexOf(cell(calls, 2, "CUMUL CENTRALISATION")) < secondPage)
        << "the centralisation block is on the first page only";
}

} // namespace
