/*
 * Checks deletion at three scopes: one file or pattern, the files directly in a folder, and a
 * folder with its whole tree. Paths are relative to the data folder and use backslashes. Failures
 * are raised as error numbers, caught by ErrorOf, and the disk is then examined to see what went
 * and what stayed.
 */
#include "core/files/operations/filedelete.h"
#include "tests/support/errornumber.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <QFileInfo>

namespace {

class FileDeleteTest : public kvbtest::TempTreeTest {
protected:
    // QFileInfo::exists follows links, so a link whose target is gone counts as absent.
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
};

TEST_F(FileDeleteTest, KillFileTakesAPatternOrOneFile)
{
    makeFile(QStringLiteral("data/T/a.tmp"));
    makeFile(QStringLiteral("data/T/B.TMP"));
    makeFile(QStringLiteral("data/T/c.txt"));
    // The pattern ignores case, as on Windows: *.tmp takes B.TMP as well.
    kvb::KillFile(QStringLiteral("T\\*.tmp"));
    EXPECT_FALSE(exists(QStringLiteral("data/T/a.tmp")));
    EXPECT_FALSE(exists(QStringLiteral("data/T/B.TMP")));
    EXPECT_TRUE(exists(QStringLiteral("data/T/c.txt")));
    kvb::KillFile(QStringLiteral("T\\c.txt"));
    EXPECT_FALSE(exists(QStringLiteral("data/T/c.txt")));
}

TEST_F(FileDeleteTest, FailuresSaySo)
{
    makeFile(QStringLiteral("data/T/ro.txt"));
    QFile::setPermissions(path(QStringLiteral("data/T/ro.txt")), QFile::ReadOwner);
    // A pattern that matches nothing gives 53, like a missing file; 76 is for a missing folder on
    // the way.
    const struct {
        QString path;
        int error;
    } cases[] = {
        {QStringLiteral("T\\none.txt"), 53},
        {QStringLiteral("T\\*.none"), 53},
        {QStringLiteral("Missing\\x.txt"), 76},
        {QStringLiteral("T\\ro.txt"), 70}, // Windows will not delete a read-only file
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvbtest::ErrorOf([&c] { kvb::KillFile(c.path); }), c.error) << c.path.toStdString();
    EXPECT_TRUE(exists(QStringLiteral("data/T/ro.txt")));
}

TEST_F(FileDeleteTest, KillFolderFilesLeavesTheSubFolders)
{
    makeFile(QStringLiteral("data/T/a"));
    makeFile(QStringLiteral("data/T/.hidden"));
    makeFile(QStringLiteral("data/T/S/b"));
    // Hidden files go as well, while S and its contents stay. The folder is named with a final
    // backslash here and without one below.
    kvb::KillFolderFiles(QStringLiteral("T\\"));
    EXPECT_FALSE(exists(QStringLiteral("data/T/a")));
    EXPECT_FALSE(exists(QStringLiteral("data/T/.hidden")));
    EXPECT_TRUE(exists(QStringLiteral("data/T/S/b")));
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::KillFolderFiles(QStringLiteral("Missing")); }), 76);
}

TEST_F(FileDeleteTest, DeleteFolderTreeRemovesEverything)
{
    makeFile(QStringLiteral("data/T/a"));
    makeFile(QStringLiteral("data/T/S/b"));
    makeFile(QStringLiteral("data/T/S/U/c"));
    // An empty folder has no file to lead to it, yet it must go or T could not be removed.
    QDir().mkpath(path(QStringLiteral("data/T/Empty")));
    kvb::DeleteFolderTree(QStringLiteral("T"));
    EXPECT_FALSE(exists(QStringLiteral("data/T")));
}

TEST_F(FileDeleteTest, DeleteFolderTreeStopsAtAReadOnlyFileAndRaises)
{
    makeFile(QStringLiteral("data/T/S/ro"));
    QFile::setPermissions(path(QStringLiteral("data/T/S/ro")), QFile::ReadOwner);
    // The read-only file lies one level down, so the error has to come up through the recursion to
    // the caller.
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::DeleteFolderTree(QStringLiteral("T")); }), 70);
    EXPECT_TRUE(exists(QStringLiteral("data/T/S/ro")));
}

TEST_F(FileDeleteTest, DeleteFolderTreeRemovesALinkNotWhatItPointsTo)
{
    makeFile(QStringLiteral("data/Kept/k"));
    makeFile(QStringLiteral("data/T/a"));
    // The link points to a folder: a walk that entered it would delete Kept/k, so the link itself
    // has to be removed.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("data/Kept")), path(QStringLiteral("data/T/link"))));
    kvb::DeleteFolderTree(QStringLiteral("T"));
    EXPECT_FALSE(exists(QStringLiteral("data/T")));
    EXPECT_TRUE(exists(QStringLiteral("data/Kept/k")));
}

} // namespace
