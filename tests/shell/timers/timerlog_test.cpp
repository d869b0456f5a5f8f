#include "shell/timers/timerlog.h"

#include "core/workstation/posts/workstation.h"
#include "platform/os/ini/inifile.h"
#include "platform/os/files/textfile.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class TimerLog : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        TempTreeTest::SetUp();
        kvb::Workstation().WorkstationNo = 4;
        kvb::SetTimerLogClock([this] { return now; });
        QDir().mkpath(path("data/TIMER-LOG"));
        platform::WritePrivateProfileString("PARAM", "ENABLED", "1", path("data/TIMER-LOG/TIMER1.INI"));
    }

    void TearDown() override
    {
        kvb::SetTimerLogClock(nullptr);
        kvb::Workstation().WorkstationNo = 0;
        TempTreeTest::TearDown();
    }

    // One run of the timer with a step of a tenth of a second, the run lasting ms milliseconds.
    void run(int ms)
    {
        kvb::TimerLogBegin("Timer1");
        kvb::TimerLogBegin("Timer1:02_PutLastVRT()");
        now = now.addMSecs(100);
        kvb::TimerLogEnd("Timer1:02_PutLastVRT()");
        now = now.addMSecs(ms - 100);
        kvb::TimerLogEnd("Timer1");
    }

    QString logFile() const { return path("data/TIMER-LOG/03162026 - Timer1 - user 4.log"); }
    int count() const
    {
        return platform::GetPrivateProfileInt("STATUS", "USER4_COUNT_LOG", 0, path("data/TIMER-LOG/03162026 - Timer1.log"));
    }

    QDateTime now{QDate(2026, 3, 16), QTime(10, 15, 0)};
};

TEST_F(TimerLog, ARunOfThreeTenthsIsNotSlowAndOneMoreHundredthIs)
{
    run(300);
    EXPECT_FALSE(QFile::exists(logFile()));
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(kvb::TimerLogSummary(), "");

    now = QDateTime(QDate(2026, 3, 16), QTime(10, 20, 0));
    run(310);
    ASSERT_TRUE(QFile::exists(logFile()));
    const QString text = platform::ReadTextFile(logFile());
    EXPECT_TRUE(text.startsWith("16/03/2026 10:20:00 \r\n16/03/2026 10:20:00 Timer1:02_PutLastVRT() = 0,1\r\n"
                                "16/03/2026 10:20:00 Timer1 = 0,31\r\n+++\r\n"))
        << text.toStdString();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(platform::GetPrivateProfileString("STATUS", "USER4_LAST_LOG", "", path("data/TIMER-LOG/03162026 - Timer1.log")),
              "16/03/2026 10:20:00");
    EXPECT_EQ(kvb::TimerLogSummary(), "- User 4 : lenteur(s) détectée(s) ce jour.");
}

TEST_F(TimerLog, TheNewestRunComesFirstAndTheOldOnesAreCut)
{
    platform::WritePrivateProfileString("PARAM", "SIZE_MAX", "0", path("data/TIMER-LOG/TIMER1.INI"));
    run(500);
    now = now.addSecs(60);
    run(700);
    const QString text = platform::ReadTextFile(logFile());
    EXPECT_TRUE(text.contains("Timer1 = 0,7")) << text.toStdString();
    EXPECT_FALSE(text.contains("Timer1 = 0,5"));
    EXPECT_EQ(count(), 2);
}

TEST_F(TimerLog, NothingIsLoggedWhenTheLogIsOff)
{
    platform::WritePrivateProfileString("PARAM", "ENABLED", "0", path("data/TIMER-LOG/TIMER1.INI"));
    run(900);
    EXPECT_FALSE(QFile::exists(logFile()));
    EXPECT_EQ(kvb::TimerLogSummary(), "");
}

} // namespace
