#include "platform/os/paths/paths.h"
#include "platform/os/paths/programfolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(ProgramFolders, DefaultsArePerUserAndTheWorkFolderFollowsTheTemporaryOne)
{
    using platform::ProgramFolders;
    EXPECT_EQ(ProgramFolders::temp(), QDir::tempPath() + QStringLiteral("/kvb-%1").arg(::getuid()));
    EXPECT_EQ(ProgramFolders::work(), ProgramFolders::temp() + QStringLiteral("/KVB"));
    EXPECT_TRUE(ProgramFolders::data().endsWith(QStringLiteral("/kvb")));
    EXPECT_TRUE(ProgramFolders::windows().endsWith(QStringLiteral("/kvb")));

    QTemporaryDir tree;
    ProgramFolders::setTemp(tree.path() + QStringLiteral("/tmp/"));
    EXPECT_EQ(ProgramFolders::temp(), tree.path() + QStringLiteral("/tmp"));
    EXPECT_EQ(ProgramFolders::work(), tree.path() + QStringLiteral("/tmp/KVB"));
    ProgramFolders::setWindows(tree.path() + QStringLiteral("/windows"));
    ProgramFolders::createSystemFolders();
    EXPECT_TRUE(QDir(ProgramFolders::work()).exists());
    EXPECT_TRUE(QDir(ProgramFolders::windows()).exists());

    ProgramFolders::setTemp(QString());
    ProgramFolders::setWindows(QString());
    EXPECT_EQ(ProgramFolders::temp(), QDir::tempPath() + QStringLiteral("/kvb-%1").arg(::getuid()));
}

TEST(ProgramFolders, WindowsStyleFoldersGoThroughTheDriveTable)
{
    QTemporaryDir tree;
    QDir(tree.path()).mkpath(QStringLiteral("Compta"));
    platform::SetDriveFolder(QStringLiteral("D"), tree.path());
    platform::ProgramFolders::setData(QStringLiteral("d:\\COMPTA\\"));
    EXPECT_EQ(platform::ProgramFolders::data(), tree.path() + QStringLiteral("/Compta"));
    platform::ProgramFolders::setData(QString());
    platform::SetDriveFolder(QStringLiteral("D"), QString());
}

} // namespace
