/*
 * Checks the placing of the program's own files in the office's data folder: a missing file is
 * written, and one already there is kept whatever the case of its name. One function copies named
 * files from a source folder and the other writes bytes given directly; both answer true when the
 * file is already present and false when it cannot be written.
 */
#include "core/files/shippedfiles.h"
#include "tests/support/temptree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class ShippedFilesTest : public kvbtest::TempTreeTest {
protected:
    QByteArray bytesOf(const QString& relative)
    {
        QFile file(path(relative));
        // The marker tells a file that cannot be opened from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }
};

// The office's own copy of a file stays; a missing one comes from the program, and the office can
// change it.
TEST_F(ShippedFilesTest, OnlyMissingFilesAreWrittenAndTheyStayWritable)
{
    // TDB_2011.ANX is missing from the office's folder and must be copied; 6677.ANX is in both
    // places, and the office's text must win.
    makeFile(QStringLiteral("shipped/TDB_2011.ANX"), "N101=-NUM53\r\n");
    makeFile(QStringLiteral("shipped/6677.ANX"), "N220=NUM1\r\n");
    makeFile(QStringLiteral("data/Anx/6677.ANX"), "N220=NUM10 'the office's own\r\n");
    ASSERT_TRUE(kvb::InstallShippedFiles(path(QStringLiteral("data")), QStringLiteral("Anx"), path(QStringLiteral("shipped/")),
                                         {QStringLiteral("TDB_2011.ANX"), QStringLiteral("6677.ANX")}));
    EXPECT_EQ(bytesOf(QStringLiteral("data/Anx/TDB_2011.ANX")), "N101=-NUM53\r\n");
    EXPECT_EQ(bytesOf(QStringLiteral("data/Anx/6677.ANX")), "N220=NUM10 'the office's own\r\n");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/Anx/TDB_2011.ANX"))).isWritable());

    ASSERT_TRUE(kvb::InstallShippedBytes(path(QStringLiteral("data/Anx/TDB1_2011.for")), "layout"));
    // The second call succeeds without writing: the file still holds "layout", not "another".
    ASSERT_TRUE(kvb::InstallShippedBytes(path(QStringLiteral("data/Anx/TDB1_2011.for")), "another"));
    EXPECT_EQ(bytesOf(QStringLiteral("data/Anx/TDB1_2011.for")), "layout");
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/Anx/TDB1_2011.for"))).isWritable());
}

TEST_F(ShippedFilesTest, TheFolderAndTheFilesAreThoseTheOfficeHasWhateverTheirCase)
{
    makeFile(QStringLiteral("shipped/TD-DAS2.txt"), "shipped");
    makeFile(QStringLiteral("shipped/IFU.TXT"), "shipped");
    // In the first row td-das2.txt already stands for TD-DAS2.txt, so nothing is added. In the
    // second, ANX/IFU is asked for but the office has Anx, so IFU is made inside Anx. The third is
    // the same with the cases exchanged.
    const struct {
        const char* existing; // relative to data/, "" none
        const char* folder;   // as the installer names it
        const char* name;
        const char* written;  // where the file is found afterwards
        const char* absent;   // a folder that must not have been made
    } cases[] = {
        {"Anx/DAS2/td-das2.txt", "ANX/DAS2", "TD-DAS2.txt", "Anx/DAS2/td-das2.txt", "ANX"},
        {"Anx/x.txt", "ANX/IFU", "IFU.TXT", "Anx/IFU/IFU.TXT", "ANX"},
        {"ANX/x.txt", "Anx/IFU", "IFU.TXT", "ANX/IFU/IFU.TXT", "Anx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.existing);
        QDir(path(QStringLiteral("data"))).removeRecursively();
        // The existing file also brings back its folder, whose spelling the installer then has to
        // follow.
        makeFile(QStringLiteral("data/") + QString::fromLatin1(c.existing), "the office's");
        ASSERT_TRUE(kvb::InstallShippedFiles(path(QStringLiteral("data")), QString::fromLatin1(c.folder), path(QStringLiteral("shipped/")),
                                             {QString::fromLatin1(c.name)}));
        EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("data/") + QString::fromLatin1(c.written))));
        // A second folder differing just in case would show here on a file system that tells them
        // apart.
        EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("data/") + QString::fromLatin1(c.absent))));
    }
}

TEST_F(ShippedFilesTest, AFileThatCannotBeWrittenIsReported)
{
    // With a file named Anx in the way, the folder cannot be made, and both functions must say so
    // by answering false.
    makeFile(QStringLiteral("data/Anx"), "a file where the folder should be");
    EXPECT_FALSE(kvb::InstallShippedBytes(path(QStringLiteral("data/Anx/TDB1_2011.for")), "layout"));
    EXPECT_FALSE(kvb::InstallShippedFiles(path(QStringLiteral("data")), QStringLiteral("Anx"), path(QStringLiteral("shipped/")),
                                          {QStringLiteral("TDB_2011.ANX")}));
}

} // namespace
