/*
 * Checks listing, measuring and copying of a whole folder tree. Sources are named relative to the
 * data folder, with backslashes, while copy targets are full paths built by target(). Listing and
 * measuring raise an error number for a missing folder, which ErrorOf catches; copying answers
 * true or false instead, so its tests also look at the files on disk.
 */
#include "core/files/folders/foldertree.h"
#include "core/settings/knownfolders.h"
#include "tests/support/errornumber.h"
#include "tests/support/temptree.h"

#include <QFile>
#include <QFileInfo>

namespace {

class FolderTreeTest : public kvbtest::TempTreeTest {
protected:
    // Targets are full paths, as the program's callers give them.
    static QString target(const QString& relative) { return kvb::GetDataFolder() + relative; }
};

TEST_F(FolderTreeTest, ListFolderTreeGivesAFoldersFilesBeforeItsSubFolders)
{
    makeFile(QStringLiteral("data/f/b"));
    makeFile(QStringLiteral("data/f/a"));
    makeFile(QStringLiteral("data/f/s/c"));
    makeFile(QStringLiteral("data/f/s/t/d"));
    QDir().mkpath(path(QStringLiteral("data/f/empty")));
    // Lines are joined by CR LF with none after the last, and they begin with the folder as the
    // caller named it. The empty sub-folder gives no line.
    EXPECT_EQ(kvb::ListFolderTree(QStringLiteral("f")), QStringLiteral("f\\a\r\nf\\b\r\nf\\s\\c\r\nf\\s\\t\\d"));
    // A final backslash in the argument must not be doubled in the lines.
    EXPECT_EQ(kvb::ListFolderTree(QStringLiteral("f\\s\\")), QStringLiteral("f\\s\\c\r\nf\\s\\t\\d"));
    // An existing folder without files gives an empty text; a missing one raises 76, so the two
    // can be told apart.
    EXPECT_EQ(kvb::ListFolderTree(QStringLiteral("f\\empty")), QString());
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::ListFolderTree(QStringLiteral("none")); }), 76);
}

TEST_F(FolderTreeTest, GetFolderSizeAddsTheWholeTree)
{
    makeFile(QStringLiteral("data/f/a"), QByteArray(10, 'a'));
    makeFile(QStringLiteral("data/f/s/b"), QByteArray(25, 'b'));
    makeFile(QStringLiteral("data/f/s/t/c"), QByteArray(7, 'c'));
    // 10 + 25 + 7 = 42 bytes, one file from each of three levels.
    EXPECT_EQ(kvb::GetFolderSize(QStringLiteral("f")), 42);
    EXPECT_EQ(kvbtest::ErrorOf([] { kvb::GetFolderSize(QStringLiteral("none")); }), 76);
}

TEST_F(FolderTreeTest, CopyFolderTreeWithAndWithoutRecursion)
{
    makeFile(QStringLiteral("data/src/a.txt"), "a");
    makeFile(QStringLiteral("data/src/b.dat"), "b");
    makeFile(QStringLiteral("data/src/s/c.txt"), "c");
    // Neither flat nor flat\x exists yet, so both levels of the target have to be made.
    EXPECT_TRUE(kvb::CopyFolderTree(QStringLiteral("src"), target(QStringLiteral("flat\\x")), false));
    EXPECT_EQ(fileBytes(QStringLiteral("data/flat/x/a.txt")), QByteArray("a"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/flat/x/s"))));

    EXPECT_TRUE(kvb::CopyFolderTree(QStringLiteral("src"), target(QStringLiteral("deep")), true));
    EXPECT_EQ(fileBytes(QStringLiteral("data/deep/s/c.txt")), QByteArray("c"));

    // The pattern is held against folder names too: s does not match *.txt, so it is not entered
    // despite the recursion, and s/c.txt stays behind.
    EXPECT_TRUE(kvb::CopyFolderTree(QStringLiteral("src\\*.txt"), target(QStringLiteral("pat")), true));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/pat/a.txt"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/pat/b.dat"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/pat/s"))));

    // Nothing listed, nothing made.
    EXPECT_TRUE(kvb::CopyFolderTree(QStringLiteral("src\\*.none"), target(QStringLiteral("nothing")), false));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/nothing"))));
}

TEST_F(FolderTreeTest, CopyFolderTreeKeepsReadOnlyTargetsAndReportsFailures)
{
    makeFile(QStringLiteral("data/src/a.txt"), "new");
    makeFile(QStringLiteral("data/src/b.txt"), "new");
    makeFile(QStringLiteral("data/dst/a.txt"), "old");
    QFile::setPermissions(path(QStringLiteral("data/dst/a.txt")), QFile::ReadOwner);
    // A read-only target is passed over and still counts as success; b.txt beside it is copied.
    EXPECT_TRUE(kvb::CopyFolderTree(QStringLiteral("src"), target(QStringLiteral("dst")), false));
    EXPECT_EQ(fileBytes(QStringLiteral("data/dst/a.txt")), QByteArray("old"));
    EXPECT_EQ(fileBytes(QStringLiteral("data/dst/b.txt")), QByteArray("new"));

    // A missing source answers false, unlike a pattern that matches nothing, which answers true.
    EXPECT_FALSE(kvb::CopyFolderTree(QStringLiteral("missing"), target(QStringLiteral("dst2")), true));

    makeFile(QStringLiteral("data/src2/x.txt"), "x");
    // A link to nothing is listed as a file that cannot be read.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("data/nowhere")), path(QStringLiteral("data/src2/broken.txt"))));
    // This name sorts after broken.txt, so in a walk by name its copy shows that one failure does
    // not end the work, although the answer is false.
    makeFile(QStringLiteral("data/src2/y.txt"), "y");
    EXPECT_FALSE(kvb::CopyFolderTree(QStringLiteral("src2"), target(QStringLiteral("dst3")), false));
    EXPECT_EQ(fileBytes(QStringLiteral("data/dst3/y.txt")), QByteArray("y")); // the others still go
}

} // namespace
