/*
 * Checks the recursive listing of a folder and the deletion that answers with the listing's error
 * numbers. A fresh data/Cloj tree is laid out for each test, holding hidden, mixed-case, empty and
 * nested entries. The listing tests compare the lines gathered and the number returned, 0 meaning
 * success. The deletion tests pass full paths outside data/ and look at what is left on disk.
 */
#include "core/files/folders/folderlisting.h"
#include "platform/os/paths/programfolders.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>

namespace {

class FolderListingTest : public kvbtest::TempTreeTest {
protected:
    void SetUp() override
    {
        kvbtest::TempTreeTest::SetUp();
        makeFile(QStringLiteral("data/Cloj/B.IMP"));
        makeFile(QStringLiteral("data/Cloj/a.imp"));
        makeFile(QStringLiteral("data/Cloj/.hidden.IMP"));
        makeFile(QStringLiteral("data/Cloj/note.txt"));
        // A folder named like a file: 2019.IMP has to be entered and closed by its own line, not
        // taken for an .IMP file.
        makeFile(QStringLiteral("data/Cloj/2019.IMP/x.txt"));
        makeFile(QStringLiteral("data/Cloj/Old/c.IMP"));
        makeFile(QStringLiteral("data/Cloj/Old/Deep/d.txt"));
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("data/Cloj/Empty"))));
    }
};

TEST_F(FolderListingTest, EachFolderComesAfterItsContents)
{
    QStringList lines;
    EXPECT_EQ(kvb::WriteFolderListing(QStringLiteral("Cloj\\"), lines), 0);
    // Names sort without regard to case, so a.imp comes before B.IMP. Folders take their place
    // among the files by name, and a folder's own line ends in a backslash. Empty has no contents
    // and gives just that line.
    EXPECT_EQ(lines, (QStringList {"Cloj\\.hidden.IMP", "Cloj\\2019.IMP\\x.txt", "Cloj\\2019.IMP\\", "Cloj\\a.imp",
                                   "Cloj\\B.IMP", "Cloj\\Empty\\", "Cloj\\note.txt", "Cloj\\Old\\c.IMP",
                                   "Cloj\\Old\\Deep\\d.txt", "Cloj\\Old\\Deep\\", "Cloj\\Old\\"}));
}

TEST_F(FolderListingTest, AnErrorStopsTheWalkWithItsNumber)
{
    QStringList lines;
    EXPECT_EQ(kvb::WriteFolderListing(QStringLiteral("Missing\\"), lines), 76);
    EXPECT_TRUE(lines.isEmpty());

    const QString deep = path(QStringLiteral("data/Cloj/Old/Deep"));
    QFile::setPermissions(deep, QFileDevice::WriteOwner);
    // A user with full rights, such as root, can still read the folder, and then no error can be
    // provoked.
    const bool enforced = !QFileInfo(deep).isReadable();
    const int error = kvb::WriteFolderListing(QStringLiteral("Cloj\\"), lines);
    // Rights come back before the skip and the checks, so that the folder can be removed whichever
    // way the test ends.
    QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!enforced)
        GTEST_SKIP() << "permissions are not enforced for this user";
    EXPECT_EQ(error, 70);
    // Deep sorts after c.IMP, so c.IMP is the last line gathered before the failure; lines already
    // gathered stay.
    EXPECT_EQ(lines.last(), QStringLiteral("Cloj\\Old\\c.IMP"));
}

TEST_F(FolderListingTest, DeleteListedTreeEmptiesReadOnlyFilesTooAndKeepsTheFolder)
{
    makeFile(QStringLiteral("disk/a.txt"), "a");
    makeFile(QStringLiteral("disk/sous/b.txt"), "b");
    makeFile(QStringLiteral("disk/.cache"), "c");
    QFile::setPermissions(path(QStringLiteral("disk/sous/b.txt")), QFileDevice::ReadOwner);

    EXPECT_EQ(kvb::DeleteListedTree(path(QStringLiteral("disk"))), 0);
    QDir disk(path(QStringLiteral("disk")));
    EXPECT_TRUE(disk.exists());
    EXPECT_TRUE(disk.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(platform::ProgramFolders::work()).filePath(QStringLiteral("Disk.txt"))));
}

TEST_F(FolderListingTest, DeleteListedTreeOfAMissingFolderAnswersTheListingErrorAndMakesIt)
{
    // The number tells of the missing folder even though the folder, with its missing parent,
    // exists afterwards.
    EXPECT_EQ(kvb::DeleteListedTree(path(QStringLiteral("absent/sous"))), 76);
    EXPECT_TRUE(QDir(path(QStringLiteral("absent/sous"))).exists());
}

} // namespace
