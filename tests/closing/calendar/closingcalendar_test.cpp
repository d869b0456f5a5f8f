// The printed calendar of the daily closings: its rows, its pages and its empty period.
#include "closing/calendar/closingcalendar.h"
#include "print/job/printjob.h"
#include "print/layout/reportheaderentryno.h"
#include "tests/accounts/accountsdbfixture.h"
#include "tests/print/printjobfixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class ClosingCalendarTest : public kvbtest::AccountsDbTest {
protected:
    void SetUp() override
    {
        AccountsDbTest::SetUp();
        kvbtest::StartPrintEngine(path(QStringLiteral("work")));
        kvb::InstallReportLastEntryNo([](const QString&, platform::db::Database) { return qint32(42); });
    }

    void TearDown() override
    {
        kvb::InstallReportLastEntryNo(nullptr);
        kvbtest::StopPrintEngine();
        AccountsDbTest::TearDown();
    }

    // The calls of the job the calendar wrote into.
    QStringList print(bool simplifiedOnly)
    {
        kvb::OpenPrintJob(QStringLiteral("CALENDRIER"));
        kvb::PrintCalendrierClotures(QDate(2026, 1, 1), QDate(2026, 12, 31), simplifiedOnly, false);
        kvb::ClosePrintJob();
        kvbtest::RecordingSink sink;
        kvb::PlayPrintJob(kvb::PrintJobEngine().JobPath, sink);
        return sink.calls;
    }

    static int count(const QStringList& calls, const QString& part)
    {
        return int(std::count_if(calls.begin(), calls.end(), [&](const QString& call) { return call.contains(part); }));
    }
};

TEST_F(ClosingCalendarTest, SixtyFiveClosingsTakeTwoPages)
{
    for (int i = 0; i < 65; ++i)
        db.Execute("INSERT INTO CLOJ ([DATE], NOECR, TYPEJOURNEE) VALUES (?, ?, ?)",
                   {QDate(2026, 1, 1).addDays(i), 10 * i, i == 3 ? 1 : 0});
    const QStringList calls = print(false);
    ASSERT_EQ(count(calls, QStringLiteral("page ")), 2);
    const qsizetype second = calls.indexOf(QStringLiteral("page 2"));
    EXPECT_EQ(count(calls.mid(0, second), QStringLiteral("[Journée ")), 64);
    EXPECT_EQ(count(calls.mid(second), QStringLiteral("[Journée ")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("[Journée simplifiée]")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("[04.01.2026]")), 1);

    const QStringList simplified = print(true);
    EXPECT_EQ(count(simplified, QStringLiteral("page ")), 1);
    EXPECT_EQ(count(simplified, QStringLiteral("[Journée ")), 1);
    EXPECT_EQ(count(simplified, QStringLiteral("JOURNEES SIMPLIFIEES UNIQUEMENT")), 1);
}

TEST_F(ClosingCalendarTest, AnEmptyPeriodSaysSo)
{
    const QStringList calls = print(false);
    EXPECT_EQ(count(calls, QStringLiteral("page ")), 1);
    EXPECT_EQ(count(calls, QStringLiteral("[Aucune journée ouverte sur la période demandée.]")), 1);
}

} // namespace
