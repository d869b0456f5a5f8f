#include "platform/os/processes/process.h"
#include "platform/os/processes/processlist.h"
#include "platform/vb/variant/error.h"

#include "tests/support/temptree.h"

#include <QElapsedTimer>
#include <QThread>
#include <csignal>

namespace {

using Processes = kvbtest::TempTreeTest;
const std::chrono::seconds processTestPatience(10);

TEST_F(Processes, ArgumentsReachTheProgramLiterallyWithoutAnyShell)
{
    const QStringList arguments = {
        QStringLiteral("deux mots"), QStringLiteral("\"guillemets\" et 'apostrophes'"),
        QStringLiteral("$(touch %1); echo").arg(path(QStringLiteral("injected"))),
        QStringLiteral("`id` | cat > x; *"), QString(), QStringLiteral("é€"),
    };
    platform::Process process = platform::Process::start(
        QStringLiteral("/usr/bin/printf"), QStringList{QStringLiteral("[%s]\\n")} + arguments, {QString(), true});
    ASSERT_TRUE(process.waitForEnd(processTestPatience));
    QByteArray expected;
    for (const QString& argument : arguments)
        expected += '[' + argument.toUtf8() + "]\n";
    EXPECT_EQ(process.readOutput(), expected);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("injected"))));
}

TEST_F(Processes, BareNamesAreLookedUpInPathAndTheWorkingFolderIsUsed)
{
    makeFile(QStringLiteral("data/Anx/marque.txt"));
    platform::Process process =
        platform::Process::start(QStringLiteral("ls"), {}, {QStringLiteral("ANX"), true}); // relative: the data folder
    ASSERT_TRUE(process.waitForEnd(processTestPatience));
    EXPECT_EQ(process.readOutput(), QByteArray("marque.txt\n"));
}

TEST_F(Processes, ExitCodes)
{
    platform::Process failing = platform::Process::start(QStringLiteral("/bin/false"), {});
    ASSERT_TRUE(failing.waitForEnd(processTestPatience));
    EXPECT_EQ(failing.exitCode(), 1);
    EXPECT_FALSE(failing.crashed());
    EXPECT_FALSE(failing.isRunning());
}

TEST_F(Processes, WaitingEndsAtTheTimeoutAndPollsMeanwhile)
{
    platform::Process sleeper = platform::Process::start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    int polls = 0;
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_FALSE(sleeper.waitForEnd(std::chrono::milliseconds(500), [&] { ++polls; }, std::chrono::milliseconds(50)));
    EXPECT_GE(elapsed.elapsed(), 450);
    EXPECT_LT(elapsed.elapsed(), 5000);
    EXPECT_GE(polls, 5);
    EXPECT_TRUE(sleeper.isRunning());
    sleeper.kill();
    EXPECT_FALSE(sleeper.isRunning());
    EXPECT_TRUE(sleeper.crashed());
}

TEST_F(Processes, MissingProgramsAndFoldersRaise)
{
    makeFile(QStringLiteral("data/not-executable"));
    struct Case {
        QString program;
        QString folder;
        int number;
    };
    const Case cases[] = {
        {QStringLiteral("kvb-no-such-program"), QString(), platform::err::FileNotFound},
        {path(QStringLiteral("data/absent.exe")), QString(), platform::err::FileNotFound},
        {path(QStringLiteral("data/not-executable")), QString(), platform::err::PermissionDenied},
        {path(QStringLiteral("data")), QString(), platform::err::PermissionDenied},
        {QStringLiteral("/bin/true"), path(QStringLiteral("data/absent")), platform::err::PathNotFound},
    };
    for (const Case& c : cases) {
        try {
            platform::Process::start(c.program, {}, {c.folder, false});
            ADD_FAILURE() << c.program.toStdString() << " started";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.what();
        }
    }
}

TEST_F(Processes, DetachedProgramIsListedAndFoundByItsWindowsName)
{
    // A program named like the EDI component (and unique to this run), found as Windows callers name it.
    const QString name = QStringLiteral("WexEdiCdc%1").arg(::getpid());
    const QString program = path(name);
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
    const qint64 id = platform::StartDetached(program, {QStringLiteral("30")});
    ASSERT_GT(id, 0);

    EXPECT_EQ(platform::FindProcessByName(name.toUpper() + QStringLiteral(".EXE")), id);
    const std::vector<platform::ProcessInfo> processes = platform::ListProcesses();
    const auto listed = std::find_if(processes.begin(), processes.end(), [id](const auto& p) { return p.id == id; });
    ASSERT_NE(listed, processes.end());
    EXPECT_EQ(listed->commandLine, QStringList({program, QStringLiteral("30")}));
    EXPECT_TRUE(std::is_sorted(processes.begin(), processes.end(), [](const auto& a, const auto& b) { return a.id < b.id; }));

    ::kill(pid_t(id), SIGKILL);
    QElapsedTimer elapsed;
    elapsed.start();
    while (platform::FindProcessByName(name) != 0 && elapsed.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_EQ(platform::FindProcessByName(name), 0);
}

TEST(ProcessList, UnknownNamesFindNothing)
{
    EXPECT_EQ(platform::FindProcessByName(QStringLiteral("kvb-nothing-runs-under-this-name.exe")), 0);
    EXPECT_EQ(platform::FindProcessByName(QString()), 0);
}

} // namespace
