#include "installer/folders/installerfolders.h"
#include "platform/vb/variant/error.h"
#include "tests/support/temptree.h"

#include <QFile>

namespace {

class InstallerFolders : public kvbtest::TempTreeTest {
protected:
    void makeReadOnly(const QString& relative) const
    {
        QFile::setPermissions(path(relative), QFile::ReadOwner | QFile::ReadUser);
    }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
};

TEST_F(InstallerFolders, CopyKeepsReadOnlyTargetsAndSkipsHiddenFiles)
{
    makeFile(QStringLiteral("src/a.txt"), "new a");
    makeFile(QStringLiteral("src/b.txt"), "new b");
    makeFile(QStringLiteral("src/.cache"), "hidden");
    makeFile(QStringLiteral("src/sub/deep/c.txt"), "new c");
    makeFile(QStringLiteral("src/KVB.EXE"), "program");
    makeFile(QStringLiteral("dst/a.txt"), "old a");
    makeReadOnly(QStringLiteral("dst/a.txt"));
    makeFile(QStringLiteral("dst/b.txt"), "old b");

    QStringList shown;
    kvb::MyDirCopy(path(QStringLiteral("src")), path(QStringLiteral("dst")), [&shown](const QString& file) { shown << file; });

    EXPECT_EQ(fileBytes(QStringLiteral("dst/a.txt")), "old a");
    EXPECT_EQ(fileBytes(QStringLiteral("dst/b.txt")), "new b");
    EXPECT_EQ(fileBytes(QStringLiteral("dst/sub/deep/c.txt")), "new c");
    EXPECT_FALSE(exists(QStringLiteral("dst/.cache")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("dst/KVB.EXE"))).isExecutable());
    EXPECT_FALSE(QFileInfo(path(QStringLiteral("dst/b.txt"))).isExecutable());
    // Each copy shows its source, then blanks the line.
    ASSERT_EQ(shown.size(), 6); // b.txt, KVB.EXE, c.txt
    EXPECT_TRUE(shown.first().endsWith(QStringLiteral("b.txt")));
    EXPECT_EQ(shown.at(1), QString());
}

TEST_F(InstallerFolders, CopyStopsAtTheFirstFileItCannotCopy)
{
    makeFile(QStringLiteral("src/a.txt"), "a");
    makeFile(QStringLiteral("src/sub/b.txt"), "b");
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("dst/a.txt/x")))); // a folder where the file goes
    EXPECT_THROW(kvb::MyDirCopy(path(QStringLiteral("src")), path(QStringLiteral("dst"))), platform::Error);
    EXPECT_FALSE(exists(QStringLiteral("dst/sub/b.txt")));
}

TEST_F(InstallerFolders, CopyOfAMissingSourceMakesNothing)
{
    kvb::MyDirCopy(path(QStringLiteral("none")), path(QStringLiteral("dst")));
    EXPECT_FALSE(exists(QStringLiteral("dst")));
}

TEST_F(InstallerFolders, NewFileCopyNeverReplaces)
{
    makeFile(QStringLiteral("src/a.mdb"), "new a");
    makeFile(QStringLiteral("src/b.mdb"), "new b");
    makeFile(QStringLiteral("src/2019/c.mdb"), "new c");
    makeFile(QStringLiteral("src/2019/d.mdb"), "new d");
    makeFile(QStringLiteral("dst/a.mdb"), "old a");
    makeFile(QStringLiteral("dst/2019/c.mdb"), "old c");
    kvb::MyDirCopyNewFile(path(QStringLiteral("src")), path(QStringLiteral("dst")));
    EXPECT_EQ(fileBytes(QStringLiteral("dst/a.mdb")), "old a");
    EXPECT_EQ(fileBytes(QStringLiteral("dst/b.mdb")), "new b");
    EXPECT_EQ(fileBytes(QStringLiteral("dst/2019/c.mdb")), "old c");
    EXPECT_EQ(fileBytes(QStringLiteral("dst/2019/d.mdb")), "new d");
}

TEST_F(InstallerFolders, DeleteTakesReadOnlyFilesAndFailsOnHiddenOnes)
{
    makeFile(QStringLiteral("del/a.txt"));
    makeFile(QStringLiteral("del/sub/b.txt"));
    makeReadOnly(QStringLiteral("del/sub/b.txt"));
    kvb::MyDirDel(path(QStringLiteral("del")));
    EXPECT_FALSE(exists(QStringLiteral("del")));

    makeFile(QStringLiteral("kept/.hidden"));
    makeFile(QStringLiteral("kept/a.txt"));
    EXPECT_THROW(kvb::MyDirDel(path(QStringLiteral("kept"))), platform::Error);
    EXPECT_FALSE(exists(QStringLiteral("kept/a.txt")));
    EXPECT_TRUE(exists(QStringLiteral("kept/.hidden")));

    try {
        kvb::MyDirDel(path(QStringLiteral("missing")));
        FAIL() << "a missing folder";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.number(), platform::err::PathNotFound);
    }
}

TEST_F(InstallerFolders, InstallerFolderHasOneFinalSeparator)
{
    EXPECT_EQ(kvb::InstallerFolderOf(QStringLiteral("/opt/maj/pontrel")), QStringLiteral("/opt/maj/"));
    EXPECT_EQ(kvb::InstallerFolderOf(QStringLiteral("C:\\Maj\\PONTREL.EXE")), QStringLiteral("C:\\Maj\\"));
}

} // namespace
