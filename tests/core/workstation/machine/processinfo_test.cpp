#include "core/workstation/machine/processinfo.h"
#include "platform/os/processes/process.h"

#include "tests/support/temptree.h"

#include <unistd.h>

namespace {

class ProcessInfoTest : public kvbtest::TempTreeTest {
protected:
    void TearDown() override
    {
        for (platform::Process& process : sleepers_) {
            process.kill();
            process.waitForEnd(std::chrono::seconds(5));
        }
        sleepers_.clear();
        TempTreeTest::TearDown();
    }

    // A sleeping program running under a name of this test program's own; its id.
    qint64 startSleeper()
    {
        if (!QFileInfo::exists(sleeper()))
            QFile::copy(QStringLiteral("/bin/sleep"), sleeper());
        sleepers_.push_back(platform::Process::start(sleeper(), {QStringLiteral("30")}));
        return sleepers_.back().id();
    }

    QString name() const { return QStringLiteral("wexedicdc%1.exe").arg(::getpid()); }
    QString sleeper() const { return path(name()); }

    std::vector<platform::Process> sleepers_;
};

TEST_F(ProcessInfoTest, NameInCapitalsFindsTheProcess)
{
    const qint64 id = startSleeper();
    EXPECT_EQ(kvb::CprocessInfo().GetProcessPidByName(name().toUpper()), id);
}

TEST_F(ProcessInfoTest, FirstOfTwoProcessesWithTheSameNameAnswers)
{
    const qint64 first = startSleeper();
    const qint64 second = startSleeper();
    EXPECT_EQ(kvb::CprocessInfo().GetProcessPidByName(name()), std::min(first, second));
}

TEST_F(ProcessInfoTest, NothingFoundGivesEmptyAndZero)
{
    const kvb::CprocessInfo info;
    EXPECT_EQ(info.GetProcessPidByName(name()), 0);
    EXPECT_EQ(info.GetProcessPidByName(QString()), 0);
}

TEST_F(ProcessInfoTest, EndedProcessIsNoLongerFound)
{
    startSleeper();
    sleepers_.back().kill();
    ASSERT_TRUE(sleepers_.back().waitForEnd(std::chrono::seconds(5)));
    EXPECT_EQ(kvb::CprocessInfo().GetProcessPidByName(name()), 0);
}

} // namespace
